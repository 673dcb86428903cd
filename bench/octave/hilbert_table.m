% hilbert_table(orders, precisions)
%
% The accuracy of quorvin's A \ b on Hilbert matrices, against exact
% solutions. A = c * hilb(n), c = lcm(1:2n-1), has integer entries, made
% exactly in the format (and in doubles up to n = 20), so the system
% solved is the one meant. Two right-hand sides: b = A * ones(n, 1)
% (x = ones) and b = e_1 (x = c times the first column of inv(hilb(n)),
% the integers (-1)^(i+1) i C(n+i-1, n-1) C(n, i)). Prints a markdown
% table: for each order (8:14 by default) and precision ([22 5; 22 10],
% 110 and 220 bits, by default) the largest relative error of x's
% elements (taken exactly at twice the precision), whether the solve
% warned that it did not converge, its seconds, and doubles' errors
% (Octave's A \ b) up to n = 20.
function hilbert_table(orders = 8:14, precisions = [22 5; 22 10])
  warning("off", "Octave:singular-matrix", "local");
  warning("off", "Octave:nearly-singular-matrix", "local");
  printf("| n |");
  for k = 1:rows(precisions)
    printf(" %d bits, x = 1 | %d bits, b = e_1 | warned | s |", prod(precisions(k, :)), prod(precisions(k, :)));
  end
  printf(" doubles, x = 1 | doubles, b = e_1 |\n|---|");
  printf("%s", repmat("---|", 1, 4 * rows(precisions) + 2));
  printf("\n");
  for n = orders
    printf("| %d |", n);
    first_b = double((1:n)' == 1);
    for k = 1:rows(precisions)
      L = precisions(k, 1);
      W = 2 * precisions(k, 2);
      c = lcm_upto(2 * n - 1, L, W);
      A = c ./ ((1:n)' + (0:n - 1));
      Aq = quorvin(A, "elem_count", precisions(k, 2));
      b = Aq * ones(n, 1);
      lastwarn("");
      tic;
      evalc("x = Aq \\ b;");  % its warning, if any, is the column's
      t = toc;
      warned = {"no", "yes"}{1 + !isempty(lastwarn())};
      evalc("y = Aq \\ first_b;");
      h = first_column(n, L, W);
      printf(" %.1e | %.1e | %s | %.3f |", exact_error(x, 1, quorvin(1, "mant_length", L, "elem_count", W), W), ...
             exact_error(y, c, h, W), warned, t);
    end
    if n <= 20
      A = double(A);
      h = double(h);
      printf(" %.1e | %.1e |\n", max(abs(A \ (A * ones(n, 1)) - 1)), ...
             max(abs((double(c) * (A \ first_b) - h) ./ h)));
    else
      printf(" | |\n");
    end
  end
end

% lcm(1:m) at (L, W): the product of the largest power of each prime up
% to m, exact while it has at most L*W bits.
function c = lcm_upto(m, L, W)
  c = quorvin(1, "mant_length", L, "elem_count", W);
  for p = primes(m)
    q = p;
    while q * p <= m
      q = q * p;
    end
    c = c .* q;
  end
end

% c * inv(hilb(n))(:, 1) at (L, W), exactly: (-1)^(i+1) i C(n+i-1, n-1)
% C(n, i), each binomial a product of quotients whose partial products
% are binomials again, so integers.
function h = first_column(n, L, W)
  i = (1:n)';
  h = quorvin(i .* (-1) .^ (i + 1), "mant_length", L, "elem_count", W);
  for t = 1:n - 1
    h = h .* (i + t) ./ t;              % C(i+t, t)
  end
  for t = 1:n
    h = h .* (1 + (t <= i) * (n - t)) ./ (1 + (t <= i) * (t - 1));  % C(n, min(t, i))
  end
end

% max |c x - h| / |h| over the elements, exactly: x widened to W segments
% holds c x and its difference with the integers h exactly.
function e = exact_error(x, c, h, W)
  w = quorvin(x, "elem_count", W);
  e = max(abs(double(((c .* w) - h) ./ h)));
end

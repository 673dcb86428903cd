% hilbert_table(orders, precisions)
%
% The accuracy of quorvin's A \ b on Hilbert matrices, against exact
% solutions. A = c * hilb(n), c = lcm(1:2n-1), has integer entries, exact
% in doubles up to n = 20, so the system solved is the one meant. Two
% right-hand sides: b = A * ones(n, 1) (integers, exact in the format;
% x = ones) and b = e_1
% (x = c times the first column of inv(hilb(n)), integers from binomials:
% (-1)^(i+1) i C(n+i-1, n-1) C(n, i)). Prints a markdown table: for each
% order (8:14 by default) and precision ([22 5; 22 10], 110 and 220 bits,
% by default) the largest relative error of x's elements (the error taken
% exactly at twice the precision), doubles' (Octave's A \ b) beside, and
% the seconds of the solve.
function hilbert_table(orders = 8:14, precisions = [22 5; 22 10])
  printf("| n |");
  for k = 1:rows(precisions)
    printf(" %d bits, x = 1 | %d bits, b = e_1 | s |", prod(precisions(k, :)), prod(precisions(k, :)));
  end
  printf(" doubles, x = 1 | doubles, b = e_1 |\n|---|");
  printf("%s", repmat("---|", 1, 3 * rows(precisions) + 2));
  printf("\n");
  state = warning("off", "all");
  for n = orders
    c = lcm(num2cell(1:2 * n - 1){:});
    A = c ./ ((1:n)' + (0:n - 1));
    i = (1:n)';
    h = (-1) .^ (i + 1) .* i .* arrayfun(@(k) nchoosek(n + k - 1, n - 1) * nchoosek(n, k), i);
    first_b = double(i == 1);
    printf("| %d |", n);
    for k = 1:rows(precisions)
      L = precisions(k, 1);
      N = precisions(k, 2);
      Aq = quorvin(A, "mant_length", L, "elem_count", N);
      ones_b = Aq * ones(n, 1);
      tic;
      x = Aq \ ones_b;
      t = toc;
      y = Aq \ first_b;
      printf(" %.1e | %.1e | %.3f |", exact_error(x, 1, 1, L, 2 * N), ...
             exact_error(y, c, h, L, 2 * N), t);
    end
    printf(" %.1e | %.1e |\n", max(abs(A \ (A * ones(n, 1)) - 1)), max(abs((c * (A \ first_b) - h) ./ h)));
  end
  warning(state);
end

% max |c x - h| / |h| over the elements, exactly: x widened to W segments
% holds c x and its difference with the integers h exactly.
function e = exact_error(x, c, h, L, W)
  w = quorvin(x, "mant_length", L, "elem_count", W);
  e = max(abs(double(((c * w) - h) ./ h)));
end

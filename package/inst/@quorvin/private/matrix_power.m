% a ^ k for the n-by-n a (rows of N segments, in normal form) and a whole
% k >= 0, by repeated squaring; each product's entries rounded once.
function R = matrix_power(a, n, k, L, N)
  R = [];
  while k > 0
    if mod(k, 2) && isempty(R)
      R = a;
    elseif mod(k, 2)
      R = quorvdot(R, a, L, N, [n n n], 'column');
    end
    k = floor(k / 2);
    if k > 0
      a = quorvdot(a, a, L, N, [n n n], 'column');
    end
  end
  if isempty(R)
    R = zeros(n * n, N);
    R((0:n - 1) * n + (1:n), 1) = 1;
  end
end

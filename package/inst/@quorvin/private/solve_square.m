% X = a \ b for the n-by-n a and n-by-q b (rows of up to N segments):
% LU with partial pivoting, then iterative refinement on exact residuals
% (refined.m). A singular a warns and gives the factors' Inf and NaN.
function [X, singular] = solve_square(a, b, n, q, L, N)
  a(:, end + 1:N) = 0;
  b(:, end + 1:N) = 0;
  [F, p, ~, singular] = lu_factor(a, n, L, N);
  X = lu_solve(F, p, b, n, q, L, N);
  if singular
    warning('quorvin:singular', 'quorvin: matrix is singular to working precision');
  else
    X = refined(a, b, F, p, X, n, q, L, N);
  end
end

% Iterative refinement of X, a solution of the n-by-n a times X = the
% n-by-q b from a's factors F, p: each step's residual b - a*X is ONE
% product [a, b] * [-X; I] of exact dot products rounded once, its
% correction solved with the factors, until the correction no longer
% changes X or no longer halves (corrected.m), or after max_steps; a
% correction still large at the end warns (warn_inaccurate.m).
function X = refined(a, b, F, p, X, n, q, L, N)
  max_steps = 10;
  left = [a; b];
  right = zeros((n + q) * q, N);
  right((n + q) * (0:q - 1) + n + (1:q), 1) = 1;
  x_rows = repmat([true(n, 1); false(q, 1)], q, 1);
  size_d = Inf;
  for step = 1:max_steps
    right(x_rows, :) = 0 - X;
    D = lu_solve(F, p, quorvdot(left, right, L, N, [n, n + q, q], 'column'), n, q, L, N);
    [X, size_d, done] = corrected(X, D, size_d, L, N);
    if done
      break;
    end
  end
  warn_inaccurate(X, size_d, L, N);
end

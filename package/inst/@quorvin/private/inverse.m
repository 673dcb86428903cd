% The inverse of the n-by-n a (rows of N segments): a \ I from a's LU
% factors, then Newton's steps X + X * (I - a*X), the residual ONE
% product [a, I] * [-X; I] of exact dot products rounded once, until X no
% longer changes, or the step no longer halves (corrected.m), or after
% max_steps, a step still large at the end warning (warn_inaccurate.m): two
% matrix products a step, where refining each column's solve would take
% two triangular solves of n columns. A singular a warns and gives Inf
% everywhere, as doubles do.
function X = inverse(a, n, L, N)
  max_steps = 10;
  a(:, end + 1:N) = 0;
  I = zeros(n * n, N);
  I((0:n - 1) * n + (1:n), 1) = 1;
  [F, p, ~, singular] = lu_factor(a, n, L, N);
  if singular
    warning('quorvin:singular', 'quorvin: matrix is singular to working precision');
    X = zeros(n * n, N);
    X(:, 1) = Inf;
    return;
  end
  X = lu_solve(F, p, I, n, n, L, N);
  left = [a; I];
  x_rows = repmat([true(n, 1); false(n, 1)], n, 1);
  right = zeros(2 * n * n, N);
  right(~x_rows, :) = I;
  size_d = Inf;
  for step = 1:max_steps
    right(x_rows, :) = 0 - X;
    D = quorvdot(X, quorvdot(left, right, L, N, [n, 2 * n, n], 'column'), L, N, [n n n], 'column');
    [X, size_d, done] = corrected(X, D, size_d, L, N);
    if done
      break;
    end
  end
  warn_inaccurate(X, size_d, L, N);
end

% Iterative refinement of X, a solution of the n-by-n a times X = the
% n-by-q b from a's factors F, p: each step's residual b - a*X is ONE
% product [a, b] * [-X; I] of exact dot products rounded once, its
% correction solved with the factors. It ends where the correction no
% longer changes X, or no longer halves (no convergence at this
% condition), or after max_steps.
function X = refined(a, b, F, p, X, n, q, L, N)
  max_steps = 10;
  left = [a; b];
  right = zeros((n + q) * q, N);
  right((n + q) * (0:q - 1) + n + (1:q), 1) = 1;
  x_rows = repmat([true(n, 1); false(q, 1)], q, 1);
  last = Inf;
  for step = 1:max_steps
    right(x_rows, :) = 0 - X;
    D = lu_solve(F, p, quorvdot(left, right, L, N, [n, n + q, q], 'column'), n, q, L, N);
    size_d = max(abs(D(:, 1)));
    if ~(size_d < last / 2)
      break;
    end
    next = quorvadd(X, D, L, N, 'column');
    if isequal(next, X)
      break;
    end
    X = next;
    last = size_d;
  end
end

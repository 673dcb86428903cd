% One step of a refinement: X + D (rounded once), or X where the
% correction D no longer halves against the last one's size (last: no
% convergence at this condition); done there, or where X + D is X.
% size_d is D's size, by its segments 0.
function [X, size_d, done] = corrected(X, D, last, L, N)
  size_d = max(abs(D(:, 1)));
  done = ~(size_d < last / 2);
  if ~done
    next = quorvadd(X, D, L, N, 'column');
    done = isequal(next, X);
    X = next;
  end
end

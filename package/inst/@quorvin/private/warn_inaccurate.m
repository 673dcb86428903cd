% The warning of a refinement that ended far from converged: its last
% correction (of size size_d) above 2^(-L*N/2) of X's largest element,
% where A's condition is near 2^(L*N) or beyond.
function warn_inaccurate(X, size_d, L, N)
  if size_d > max(abs(X(:, 1))) * 2^(-L * N / 2)
    warning('quorvin:inaccurate', ['quorvin: matrix is close to singular or badly scaled ' ...
            'at this precision; results may be inaccurate']);
  end
end

% The spacing of the format at each x: 2^(E-L*N) for 2^(E-1) <= |x| <
% 2^E, never below the grid 2^(L-1074-L*N), which is eps(0) too; NaN for
% Inf and NaN.
function r = eps(x)
  [s, L, dims] = unpack(x.d);
  [M, N] = size(s);
  [~, E] = quorvmath('frexp', s, L, N, 'column');
  E(s(:, 1) == 0 & all(s == 0, 2)) = -Inf;
  k = max(E - L * N, L - 1074 - L * N);
  e = quorvmath('ldexp', repmat(quorvround(1, L, N), M, 1), k, L, N, 'column');
  e(~isfinite(s(:, 1)), :) = repmat(quorvround(NaN, L, N), sum(~isfinite(s(:, 1))), 1);
  r = x;
  r.d = pack(e, L, dims);
end

% cumsum(x), cumsum(x, dim): each partial sum exact, rounded once. The
% partial sums are kept at a precision wide enough for any sum in the
% double range; one that left it is taken again as the total of its rows.
function r = cumsum(x, dim)
  [s, L, dims] = unpack(x.d);
  if nargin < 2
    [~, dim] = reduction_dim(dims, {}, false);
  else
    [~, dim] = reduction_dim(dims, {dim}, false);
  end
  P = slices(dims, dim);
  N = size(s, 2);
  W = wide_count(L, N);
  A = zeros(numel(P), W);
  if ~isempty(P)
    A(P(1, :), :) = quorvround(s(P(1, :), :), L, W, 'column');
  end
  for k = 2:size(P, 1)
    A(P(k, :), :) = quorvadd(A(P(k - 1, :), :), s(P(k, :), :), L, W, 'column');
  end
  R = quorvround(A, L, N, 'column');
  for i = find(~isfinite(A(:, 1))).'
    [k, g] = find(P == i);
    R(i, :) = quorvadd(s(P(1:k, g), :), L, N, 'column');
  end
  r = x;
  r.d = pack(R, L, dims);
end

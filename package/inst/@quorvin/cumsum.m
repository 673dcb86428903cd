% cumsum(x), cumsum(x, dim): each partial sum exact, rounded once.
function r = cumsum(x, dim)
  [s, L, dims] = unpack(x.d);
  if nargin < 2
    [~, dim] = reduction_dim(dims, {}, false);
  else
    [~, dim] = reduction_dim(dims, {dim}, false);
  end
  P = slices(dims, dim);
  R = s;
  R(P(:), :) = quorvdot(s(P(:), :), L, size(s, 2), 'cumsum', size(P), 'column');
  r = x;
  r.d = pack(R, L, dims);
end

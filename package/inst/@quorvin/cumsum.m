% cumsum(x), cumsum(x, dim): each partial sum exact, rounded once.
function r = cumsum(x, varargin)
  [s, L, dims] = unpack(x.d);
  P = kept_slices(dims, varargin);
  if issorted(P(:))  % along the first dimension: the rows in order
    R = quorvdot(s, L, size(s, 2), 'cumsum', size(P), 'column');
  else
    R = s;
    R(P(:), :) = quorvdot(s(P(:), :), L, size(s, 2), 'cumsum', size(P), 'column');
  end
  r = x;
  r.d = pack(R, L, dims);
end

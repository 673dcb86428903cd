% cumsum(x), cumsum(x, dim): each partial sum exact, rounded once.
function r = cumsum(x, varargin)
  [s, L, dims] = unpack(x.d);
  P = kept_slices(dims, varargin);
  R = s;
  R(P(:), :) = quorvdot(s(P(:), :), L, size(s, 2), 'cumsum', size(P), 'column');
  r = x;
  r.d = pack(R, L, dims);
end

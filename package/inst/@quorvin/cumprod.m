% cumprod(x), cumprod(x, dim): each partial product the correctly rounded
% product of the one before and the next element.
function r = cumprod(x, varargin)
  [s, L, dims] = unpack(x.d);
  P = kept_slices(dims, varargin);
  for k = 2:size(P, 1)
    s(P(k, :), :) = quorvmul(s(P(k - 1, :), :), s(P(k, :), :), L, size(s, 2), 'column');
  end
  r = x;
  r.d = pack(s, L, dims);
end

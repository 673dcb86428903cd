% min(x) or max(x): the first of the least or greatest elements, and
% its index; no elements give none.
function [r, i] = extreme(x, side)
  r = x;
  i = zeros(0, 1);
  if size(x.segs, 1) > 0
    i = first_extreme(x.segs, side);
    r.segs = x.segs(i, :);
  end
end

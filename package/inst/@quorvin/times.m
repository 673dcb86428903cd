% The packed kernel does the common case, a quorvin on each side, in one
% call; binary_op takes the rest and gives the refusals.
function r = times(x, y)
  try
    r = x;
    r.d = quorvpacked('times', x.d, y.d);
  catch
    r = binary_op('times', x, y);
  end
end

% The packed kernel does the common case, a quorvin on each side, in one
% call; binary_op takes the rest and gives the refusals.
function r = ldivide(x, y)
  try
    r = x;
    r.d = quorvpacked('ldivide', x.d, y.d);
  catch
    r = binary_op('ldivide', x, y);
  end
end

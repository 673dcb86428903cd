% The packed kernel does the common case, a quorvin on each side, in one
% call; binary_op takes the rest and gives the refusals.
function r = rdivide(x, y)
  try
    r = x;
    r.d = quorvpacked('rdivide', x.d, y.d);
  catch
    r = binary_op('rdivide', x, y);
  end
end

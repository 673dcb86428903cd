% Exact: the packed kernel where both are quorvins, else binary_op.
function t = le(x, y)
  try
    t = quorvpacked('le', x.d, y.d);
  catch
    t = binary_op('le', x, y);
  end
end

% Exact: the packed kernel where both are quorvins, else binary_op.
function t = gt(x, y)
  try
    t = quorvpacked('gt', x.d, y.d);
  catch
    t = binary_op('gt', x, y);
  end
end

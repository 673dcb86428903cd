% Exact: the packed kernel where both are quorvins, else binary_op.
function t = lt(x, y)
  try
    t = quorvpacked('lt', x.d, y.d);
  catch
    t = binary_op('lt', x, y);
  end
end

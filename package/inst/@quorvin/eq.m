% Exact: the packed kernel where both are quorvins, else binary_op.
function t = eq(x, y)
  try
    t = quorvpacked('eq', x.d, y.d);
  catch
    t = binary_op('eq', x, y);
  end
end

% Exact: the packed kernel where both are quorvins, else binary_op.
function t = ge(x, y)
  try
    t = quorvpacked('ge', x.d, y.d);
  catch
    t = binary_op('ge', x, y);
  end
end

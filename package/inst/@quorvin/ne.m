% Exact: the packed kernel where both are quorvins, else binary_op.
function t = ne(x, y)
  try
    t = quorvpacked('ne', x.d, y.d);
  catch
    t = binary_op('ne', x, y);
  end
end

% The packed kernel does the common case, a quorvin on each side, in one
% call; binary_op takes the rest and gives the refusals. The result is
% x's own variable, which saves a copy of the object on the hot path
% (x is unchanged when the kernel refuses: the assignment never ran).
function x = ldivide(x, y)
  try
    x.d = quorvpacked('ldivide', x.d, y.d);
  catch
    x = binary_op('ldivide', x, y);
  end
end

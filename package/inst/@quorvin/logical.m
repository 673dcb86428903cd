% True where x is not zero; NaN is refused as logical(NaN) refuses it.
function t = logical(x)
  [s, ~, dims] = unpack(x.d);
  t = logical(reshape(signs(s), [dims, 1]));
end

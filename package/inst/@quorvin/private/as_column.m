% A quorvin or a double with its elements as one column.
function v = as_column(v)
  if isa(v, 'quorvin')
    [s, L] = unpack(v.d);
    v.d = pack(s, L, [size(s, 1), 1]);
  else
    v = v(:);
  end
end

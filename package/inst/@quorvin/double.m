function v = double(x)
  [s, L, dims] = unpack(x.d);
  v = reshape(quorvround(s, L, 53, 1, 'column'), [dims, 1]);
end

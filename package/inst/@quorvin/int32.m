function v = int32(x)
  v = to_integer(x, 'int32');
end

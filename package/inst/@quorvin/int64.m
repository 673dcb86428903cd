function v = int64(x)
  v = to_integer(x, 'int64');
end

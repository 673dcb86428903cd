function v = uint64(x)
  v = to_integer(x, 'uint64');
end

function v = uint32(x)
  v = to_integer(x, 'uint32');
end

function v = uint16(x)
  v = to_integer(x, 'uint16');
end

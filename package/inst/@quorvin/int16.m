function v = int16(x)
  v = to_integer(x, 'int16');
end

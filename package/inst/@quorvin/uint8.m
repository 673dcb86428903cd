function v = uint8(x)
  v = to_integer(x, 'uint8');
end

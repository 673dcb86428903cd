function v = int8(x)
  v = to_integer(x, 'int8');
end

function t = xor(x, y)
  t = xor(truth(x), truth(y));
end

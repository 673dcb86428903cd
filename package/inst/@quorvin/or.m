function t = or(x, y)
  t = or(truth(x), truth(y));
end

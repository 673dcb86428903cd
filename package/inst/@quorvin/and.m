function t = and(x, y)
  t = and(truth(x), truth(y));
end

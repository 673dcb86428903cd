function t = isscalar(x)
  t = all(size(x) == 1);
end

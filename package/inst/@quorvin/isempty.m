function t = isempty(x)
  t = any(size(x) == 0);
end

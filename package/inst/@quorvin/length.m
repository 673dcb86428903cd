function n = length(x)
  dims = size(x);
  n = max(dims) * all(dims > 0);
end

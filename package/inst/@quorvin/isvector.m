function t = isvector(x)
  dims = size(x);
  t = numel(dims) == 2 && any(dims == 1);
end

function t = iscolumn(x)
  dims = size(x);
  t = numel(dims) == 2 && dims(2) == 1;
end

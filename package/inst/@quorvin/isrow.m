function t = isrow(x)
  dims = size(x);
  t = numel(dims) == 2 && dims(1) == 1;
end

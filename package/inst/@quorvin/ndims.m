function n = ndims(x)
  n = numel(size(x));
end

function t = is_vector_size(dims)
  t = numel(dims) == 2 && any(dims == 1);
end

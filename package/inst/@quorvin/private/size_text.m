function t = size_text(dims)
  t = strjoin(arrayfun(@(k) sprintf('%d', k), dims, 'UniformOutput', false), 'x');
end

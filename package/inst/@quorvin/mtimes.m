function r = mtimes(x, y)
  if numel(x) ~= 1 && numel(y) ~= 1
    error('quorvin:operation', 'quorvin: x * y needs a side of one element; for elementwise products use x .* y');
  end
  r = times(x, y);
end

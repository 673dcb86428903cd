function r = mrdivide(x, y)
  if numel(y) ~= 1
    error('quorvin:operation', 'quorvin: x / y needs y of one element; for elementwise quotients use x ./ y');
  end
  r = rdivide(x, y);
end

% The size of the matrix what takes ('inv', 'det', 'A ^ k'): square.
function n = check_square(dims, what)
  if numel(dims) > 2 || dims(1) ~= dims(2)
    error('quorvin:size', 'quorvin: %s needs a square matrix, not %s', what, size_text(dims));
  end
  n = dims(1);
end

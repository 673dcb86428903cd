% A ^ k: for two scalars power's; else a square A and a whole k, by
% repeated squaring of matrix products (each entry rounded once, A ^ k
% itself not correctly rounded), inv(A) ^ -k for k < 0, I for k = 0.
function r = mpower(x, y)
  if numel(x) == 1 && numel(y) == 1
    r = power(x, y);
    return;
  end
  if ~isa(x, 'quorvin') || ~is_real_double(y) || numel(y) ~= 1 || y ~= fix(y) || isinf(y)
    error('quorvin:operation', 'quorvin: x ^ y takes a square matrix and a whole number, or two scalars');
  end
  [a, L, dims] = unpack(x.d);
  n = check_square(dims, 'A ^ k');
  N = size(a, 2);
  if y < 0
    a = inverse(a, n, L, N);
  end
  r = x;
  r.d = pack(matrix_power(a, n, abs(y), L, N), L, dims);
end

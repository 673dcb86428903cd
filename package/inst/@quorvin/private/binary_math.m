% The quorvmath function name of two operands (either one a double),
% elementwise with implicit expansion.
function r = binary_math(name, x, y)
  [a, b, L, N, r, dims] = operands(x, y);
  r.d = pack(quorvmath(name, a, b, L, N, 'column'), L, dims);
end

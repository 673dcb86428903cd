% x OP y for op a method's name (plus ... ldivide, eq ... ge), without the
% packed kernel: through operands.m, so a double on either side and
% implicit expansion work, and one call of the arithmetic functions.
function r = binary_op(op, x, y)
  [a, b, L, N, r, dims] = operands(x, y);
  switch op
    case 'plus'
      s = quorvadd(a, b, L, N, 'column');
    case 'minus'
      s = quorvsub(a, b, L, N, 'column');
    case 'times'
      s = quorvmul(a, b, L, N, 'column');
    case 'rdivide'
      s = quorvdiv(a, b, L, N, 'column');
    case 'ldivide'
      s = quorvdiv(b, a, L, N, 'column');
    otherwise
      r = signs_test(op, reshape(quorvcmp(a, b, L, 'column'), [dims, 1]));
      return;
  end
  r.d = pack(s, L, dims);
end

% The comparison op from the signs c of x - y (NaN where either is NaN,
% which only ~= holds).
function t = signs_test(op, c)
  switch op
    case 'eq'
      t = c == 0;
    case 'ne'
      t = ~(c == 0);
    case 'lt'
      t = c < 0;
    case 'le'
      t = c <= 0;
    case 'gt'
      t = c > 0;
    case 'ge'
      t = c >= 0;
  end
end

% x OP y for op a method's name (plus ... ldivide, eq ... ge) where the
% packed kernel did not take both as quorvins: a double on one side goes
% to the kernel as it is; what it refuses, or a build without it, goes
% through operands.m and one call of the arithmetic functions, which
% give the refusals.
function r = binary_op(op, x, y)
  try
    if isa(y, 'double')
      r = packed(op, x, x.d, y, 'b_double');
      return;
    elseif isa(x, 'double')
      r = packed(op, y, x, y.d, 'a_double');
      return;
    end
  catch
  end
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

% The kernel's result: a quorvin like q for arithmetic, logical for
% comparisons.
function r = packed(op, q, a, b, form)
  d = quorvpacked(op, a, b, form);
  if islogical(d)
    r = d;
  else
    r = q;
    r.d = d;
  end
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

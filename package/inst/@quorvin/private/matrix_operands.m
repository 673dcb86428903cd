% The two sides of a binary or matrix operation as plain rows (a double's elements
% as one-segment numbers, their exact values), their sizes, their L and
% N, and a quorvin to hold the result. Sizes are left to the caller.
function [a, da, b, db, L, N, r] = matrix_operands(x, y)
  if isa(x, 'quorvin')
    r = x;
    [a, L, da] = unpack(x.d);
    N = size(a, 2);
    if isa(y, 'quorvin')
      [b, L2, db] = unpack(y.d);
      check_precision(L, N, L2, size(b, 2));
    else
      b = double_operand(y);
      db = size(y);
    end
  else
    r = y;
    [b, L, db] = unpack(y.d);
    N = size(b, 2);
    a = double_operand(x);
    da = size(x);
  end
end

% The operands of a binary operation as the arithmetic functions take
% them (a double as one-segment numbers, which is its exact value),
% their L and N, the result's size, and a quorvin to hold the result.
% Sizes follow implicit expansion: the rows of each are repeated to the
% result's storage order.
function [a, b, L, N, r, dims] = operands(x, y)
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
  [ia, ib, dims] = expansion(da, db);
  if ~isempty(ia) || prod(dims) == 0  % an empty result takes no rows
    a = a(ia, :);
  end
  if ~isempty(ib) || prod(dims) == 0
    b = b(ib, :);
  end
end

% The operands of a binary operation as the arithmetic functions take
% them (a double as one-segment numbers, which is its exact value),
% their L and N, the result's size, and a quorvin to hold the result.
% Sizes follow implicit expansion: the rows of each are repeated to the
% result's storage order.
function [a, b, L, N, r, dims] = operands(x, y)
  [a, da, b, db, L, N, r] = matrix_operands(x, y);
  [ia, ib, dims] = expansion(da, db);
  if ~isempty(ia) || prod(dims) == 0  % an empty result takes no rows
    a = a(ia, :);
  end
  if ~isempty(ib) || prod(dims) == 0
    b = b(ib, :);
  end
end

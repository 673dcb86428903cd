% The operands of a binary operation as the arithmetic functions take
% them (a double as one-segment numbers, which is its exact value),
% their L and N, and a quorvin to hold the result.
function [a, b, L, N, r] = operands(x, y)
  if isa(x, 'quorvin')
    r = x;
    a = x.segs;
    L = x.mant;
    N = size(a, 2);
    if isa(y, 'quorvin')
      b = y.segs;
      if y.mant ~= L || size(b, 2) ~= N
        check_precision(L, N, y.mant, size(b, 2));
      end
    else
      b = double_operand(y);
    end
  else
    r = y;
    b = y.segs;
    L = y.mant;
    N = size(b, 2);
    a = double_operand(x);
  end
  if size(a, 1) ~= size(b, 1) && size(a, 1) ~= 1 && size(b, 1) ~= 1
    error('quorvin:size', ['quorvin: operands must have the same number of elements, ' ...
          'or one of them a single element, not %d and %d'], size(a, 1), size(b, 1));
  end
end

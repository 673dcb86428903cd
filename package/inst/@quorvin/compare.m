function c = compare(x, y)
  [a, b, L] = operands(x, y);
  c = quorvcmp(a, b, L, 'column');
end

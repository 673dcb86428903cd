function r = minus(x, y)
  [a, b, L, N, r] = operands(x, y);
  r.segs = quorvsub(a, b, L, N, 'column');
end

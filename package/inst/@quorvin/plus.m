function r = plus(x, y)
  [a, b, L, N, r] = operands(x, y);
  r.segs = quorvadd(a, b, L, N, 'column');
end

function r = times(x, y)
  [a, b, L, N, r] = operands(x, y);
  r.segs = quorvmul(a, b, L, N, 'column');
end

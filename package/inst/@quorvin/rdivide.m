function r = rdivide(x, y)
  [a, b, L, N, r] = operands(x, y);
  r.segs = quorvdiv(a, b, L, N, 'column');
end

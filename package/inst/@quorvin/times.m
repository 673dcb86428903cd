function r = times(x, y)
  [a, b, L, N, r, dims] = operands(x, y);
  r.d = pack(quorvmul(a, b, L, N, 'column'), L, dims);
end

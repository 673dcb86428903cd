function r = plus(x, y)
  [a, b, L, N, r, dims] = operands(x, y);
  r.d = pack(quorvadd(a, b, L, N, 'column'), L, dims);
end

function r = minus(x, y)
  [a, b, L, N, r, dims] = operands(x, y);
  r.d = pack(quorvsub(a, b, L, N, 'column'), L, dims);
end

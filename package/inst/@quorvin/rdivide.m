function r = rdivide(x, y)
  [a, b, L, N, r, dims] = operands(x, y);
  r.d = pack(quorvdiv(a, b, L, N, 'column'), L, dims);
end

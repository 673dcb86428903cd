function r = sqrt(x)
  [s, L, dims] = unpack(x.d);
  r = x;
  r.d = pack(quorvsqrt(s, L, size(s, 2), 'column'), L, dims);
end

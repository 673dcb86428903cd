% The quorvmath function name of each element of x, in x's shape.
function r = unary(x, name)
  [s, L, dims] = unpack(x.d);
  r = x;
  r.d = pack(quorvmath(name, s, L, size(s, 2), 'column'), L, dims);
end

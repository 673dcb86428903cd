% The quorvmath function name of each element of x, in x's shape. The
% size, elem_count and mant_length at the end of x.d stay as they are;
% reading them here, not through unpack and pack, keeps a call of a
% scalar at a few microseconds above quorvmath's own.
function r = unary(x, name)
  d = x.d;
  N = d(end - 1);
  nd = d(end - 2);
  k = prod(d(end - 2 - nd:end - 3)) * N;
  R = quorvmath(name, reshape(d(1:k), [], N), d(end), N, 'column');
  r = x;
  r.d = [R(:); d(k + 1:end)];
end

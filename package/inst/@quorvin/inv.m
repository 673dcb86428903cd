% inv(A): A \ I for a square A, each column refined (private/inverse.m).
function r = inv(x)
  [a, L, dims] = unpack(x.d);
  n = check_square(dims, 'inv');
  r = x;
  r.d = pack(inverse(a, n, L, size(a, 2)), L, dims);
end

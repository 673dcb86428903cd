% inv(A) for a square A: A \ I from its LU factors, refined by Newton's
% steps (private/inverse.m).
function r = inv(x)
  [a, L, dims] = unpack(x.d);
  n = check_square(dims, 'inv');
  r = x;
  r.d = pack(inverse(a, n, L, size(a, 2)), L, dims);
end

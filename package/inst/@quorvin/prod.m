% prod(x), prod(x, dim), prod(x, 'all'): the products of each slice in a
% tree, each product correctly rounded: elements 1*2, 3*4, ..., then
% those products in pairs, and so on (an odd one left goes up a level as
% it is). The product of no elements is 1.
function r = prod(x, varargin)
  [s, L, dims] = unpack(x.d);
  [dims, dim] = reduction_dim(dims, varargin, true);
  [P, out] = slices(dims, dim);
  N = size(s, 2);
  [n, g] = size(P);
  A = s(P(:), :);  % slice after slice, n rows each
  while n > 1
    h = floor(n / 2);
    at = reshape(1:n * g, n, g);
    odd = at(2 * h + 1:n, :);
    lo = at(1:2:2 * h, :);
    hi = at(2:2:2 * h, :);
    B = quorvmul(A(lo(:), :), A(hi(:), :), L, N, 'column');
    A = [reshape(B, h, g * N); reshape(A(odd(:), :), n - 2 * h, g * N)];
    n = n - h;
    A = reshape(A, n * g, N);
  end
  if n == 0
    A = quorvround(ones(g, 1), L, N, 'column');
  end
  r = x;
  r.d = pack(A, L, out);
end

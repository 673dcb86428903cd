% dot(x, y), dot(x, y, dim): the sum of the products along dim (two
% vectors of one length taken as columns), each sum of the exact products
% rounded once where the products stay in the double range.
function r = dot(x, y, varargin)
  dx = size(x);
  dy = size(y);
  if isempty(varargin) && is_vector_size(dx) && is_vector_size(dy) && prod(dx) == prod(dy)
    x = as_column(x);
    y = as_column(y);
  end
  [a, b, L, N, r, dims] = operands(x, y);
  p = quorvmul(a, b, L, 2 * N + 1, 'column');  % exact
  [dims, dim] = reduction_dim(dims, varargin, true);
  [P, out] = slices(dims, dim);
  r.d = pack(exact_sums(p, P, L, N), L, out);
end

% dot(x, y), dot(x, y, dim): the sum of the products along dim (two
% vectors of one length taken as columns), each the exact sum of the
% exact products rounded once (for many short slices, where the products
% stay in the double range).
function r = dot(x, y, varargin)
  dx = size(x);
  dy = size(y);
  if isempty(varargin) && is_vector_size(dx) && is_vector_size(dy) && prod(dx) == prod(dy)
    x = as_column(x);
    y = as_column(y);
  end
  [a, b, L, N, r, dims] = operands(x, y);
  [dims, dim] = reduction_dim(dims, varargin, true);
  [P, out] = slices(dims, dim);
  [n, g] = size(P);
  if g <= n  % a dot product a slice
    a = a(min(P, size(a, 1)), :);
    b = b(min(P, size(b, 1)), :);
    R = zeros(g, N);
    for k = 1:g
      R(k, :) = quorvdot(a((1:n) + (k - 1) * n, :), b((1:n) + (k - 1) * n, :), L, N, 'column');
    end
  else
    R = exact_sums(quorvmul(a, b, L, 2 * N + 1, 'column'), P, L, N);
  end
  r.d = pack(R, L, out);
end

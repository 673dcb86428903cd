% dot(x, y), dot(x, y, dim): the sum of the products along dim (two
% vectors of one length taken as columns), each the exact sum of the
% exact products rounded once.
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
  if size(P, 2) <= size(P, 1)
    R = slice_dots(a, b, P, L, N);
  else
    [R, lost] = product_sums(a, b, P, L, N);
    R(lost, :) = slice_dots(a, b, P(:, lost), L, N);
  end
  r.d = pack(R, L, out);
end

% quorvdot's dot product of each slice (a single row of a or b stands
% for every row).
function R = slice_dots(a, b, P, L, N)
  [n, g] = size(P);
  a = a(min(P, size(a, 1)), :);
  b = b(min(P, size(b, 1)), :);
  R = zeros(g, N);
  for k = 1:g
    R(k, :) = quorvdot(a((1:n) + (k - 1) * n, :), b((1:n) + (k - 1) * n, :), L, N, 'column');
  end
end

% Many short slices at once: the products, exact in 2N+1 segments, summed
% by exact_sums; lost marks the slices where a product of finite factors
% passed the double range or of nonzero ones fell to zero.
function [R, lost] = product_sums(a, b, P, L, N)
  p = quorvmul(a, b, L, 2 * N + 1, 'column');
  M = size(p, 1);
  ia = min((1:M).', size(a, 1));
  ib = min((1:M).', size(b, 1));
  bad = isinf(p(:, 1)) & isfinite(a(ia, 1)) & isfinite(b(ib, 1)) | ...
        all(p == 0, 2) & any(a(ia, :) ~= 0, 2) & any(b(ib, :) ~= 0, 2);
  lost = any(reshape(bad(P(:)), size(P)), 1);
  R = exact_sums(p, P, L, N);
end

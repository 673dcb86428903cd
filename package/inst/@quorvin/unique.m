% unique(x), unique(x, 'stable'), [u, i, j] = unique(...): the distinct
% values, sorted (or in the order they first come), u = x(i), x = u(j),
% i the first places; every NaN is distinct, as for doubles. u is a row
% for a row x, a column otherwise; i and j are columns.
function [r, i, j] = unique(x, order)
  stable = nargin > 1 && ischar(order) && strcmpi(order, 'stable');
  if nargin > 1 && ~stable && ~(ischar(order) && strcmpi(order, 'sorted'))
    error('quorvin:unique', 'quorvin: unique takes ''sorted'' or ''stable''');
  end
  [s, L, dims] = unpack(x.d);
  M = size(s, 1);
  q = sorted_order(s, (1:M).', false);
  t = s(q, :);
  first = [true(min(M, 1), 1); any(t(2:end, :) ~= t(1:end - 1, :) | isnan(t(2:end, :)), 2)];
  i = q(first);
  j = zeros(M, 1);
  j(q) = cumsum(first);
  if stable
    [i, k] = sort(i);
    back = zeros(size(k));
    back(k) = 1:numel(k);
    j = reshape(back(j), M, 1);
  end
  out = [numel(i), 1];
  if numel(dims) == 2 && dims(1) == 1 && M > 0
    out = [1, numel(i)];
  elseif M == 0
    out = size(unique(zeros([dims, 1])));
  end
  r = x;
  r.d = pack(s(i, :), L, out);
end

% The first row of each slice (a column of P) that holds the slice's
% least value, NaN only where all are: the least leading segment (min
% omits NaN), and where it is tied the order of sorted_order.m.
function first = least_rows(key, P)
  [n, g] = size(P);
  K = reshape(key(P(:), 1), n, g);
  [m, at] = min(K, [], 1);
  first = P(at + n * (0:g - 1)).';
  tied = find(sum(K == m, 1) > 1);
  if ~isempty(tied)
    Q = sorted_order(key, P(:, tied), false);
    first(tied) = Q(1, :);
  end
end

% The rows of each slice (a column of P) in the order of their values:
% column g of Q lists slice g's rows from the least up (descend false) or
% from the greatest down, equal values in their order in the slice, NaN
% last going up and first going down, as sort puts doubles. In the normal
% form the order of values is the lexicographic order of the segments
% (each a digit of one sign, segment 0 the leading one): a sort by
% segment 0 orders them but for ties, and the slices with a tie are
% sorted by every segment.
function Q = sorted_order(S, P, descend)
  mode = 'ascend';
  if descend
    mode = 'descend';
  end
  [n, g] = size(P);
  [K, t] = sort(reshape(S(P(:), 1), n, g), 1, mode);
  Q = P(t + n * (0:g - 1));
  tied = find(any(K(2:end, :) == K(1:end - 1, :), 1));
  if size(S, 2) > 1 && ~isempty(tied)
    Q(:, tied) = lexicographic_order(S, P(:, tied), mode);
  end
end

% sorted_order by a stable sort by each segment from the last to the
% first, then by slice.
function Q = lexicographic_order(S, P, mode)
  [n, g] = size(P);
  q = P(:);
  for k = size(S, 2):-1:1
    [~, t] = sort(S(q, k), mode);
    q = q(t);
  end
  slice = zeros(max(P(:)), 1);
  slice(P(:)) = kron((1:g).', ones(n, 1));
  [~, t] = sort(slice(q));
  Q = reshape(q(t), n, g);
end

% The rows of each slice (a column of P) in the order of their values:
% column g of Q lists slice g's rows from the least up (descend false) or
% from the greatest down, equal values in their order in the slice, NaN
% last going up and first going down, as sort puts doubles. In the normal
% form the order of values is the lexicographic order of the segments
% (each a digit of one sign, segment 0 the leading one), so a stable sort
% by each segment from the last to the first, then by slice, orders them.
function Q = sorted_order(S, P, descend)
  [n, g] = size(P);
  mode = 'ascend';
  if descend
    mode = 'descend';
  end
  q = P(:);
  for k = size(S, 2):-1:1
    [~, t] = sort(S(q, k), mode);
    q = q(t);
  end
  slice = zeros(n * g, 1);
  slice(P(:)) = kron((1:g).', ones(n, 1));
  [~, t] = sort(slice(q));
  Q = reshape(q(t), n, g);
end

% The exact sum of each slice (a column of P) of the rows S, rounded once
% to N segments. Few slices take quorvadd's total of rows each; many
% short ones are added a row of each at a time at the wide precision,
% where every partial sum is exact, and rounded at the end; a slice whose
% partial sum left the double range is taken again by its total.
function R = exact_sums(S, P, L, N)
  [n, g] = size(P);
  if n == 0
    R = zeros(g, N);
    return;
  end
  if g <= n
    R = zeros(g, N);
    for k = 1:g
      R(k, :) = quorvadd(S(P(:, k), :), L, N, 'column');
    end
    return;
  end
  W = wide_count(L, N);
  A = quorvround(S(P(1, :), :), L, W, 'column');
  for k = 2:n
    A = quorvadd(A, S(P(k, :), :), L, W, 'column');
  end
  R = quorvround(A, L, N, 'column');
  for k = find(~isfinite(A(:, 1))).'
    R(k, :) = quorvadd(S(P(:, k), :), L, N, 'column');
  end
end

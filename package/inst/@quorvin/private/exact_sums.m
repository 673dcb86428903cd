% The exact sum of each slice (a column of P, which lists every row of S
% once) of the rows S, rounded once to N segments: the product of a row
% of ones and the n-by-g matrix of the slices, in one quorvdot call. Along
% the first dimension the slices are S's rows in order, taken as they are.
function R = exact_sums(S, P, L, N)
  [n, g] = size(P);
  if ~issorted(P(:))
    S = S(P(:), :);
  end
  R = quorvdot(ones(n, 1), S, L, N, [1 n g], 'column');
end

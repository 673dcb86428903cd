% The exact sum of each slice (a column of P) of the rows S, rounded once
% to N segments: the product of a row of ones and the n-by-g matrix of
% the slices, in one quorvdot call.
function R = exact_sums(S, P, L, N)
  [n, g] = size(P);
  R = quorvdot(ones(n, 1), S(P(:), :), L, N, [1 n g], 'column');
end

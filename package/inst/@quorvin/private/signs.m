% The sign of each number of s (-1, 0, 1 or NaN), a column: that of its
% first nonzero segment, since a number below the normal range may have
% zero leading segments; a zero has none.
function c = signs(s)
  S = sign(s);
  [~, j] = max(S ~= 0, [], 2);
  c = S((j - 1) * size(S, 1) + (1:size(S, 1))');
end

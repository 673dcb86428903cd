% Decimals of digits G (a cell of digit rows) whose first digit is at
% 10^X, written without an exponent and without a sign: a char matrix P,
% one a row (blank-padded), with the digits before and after the point.
% Zeros fill the places between the digits and the point.
function [P, whole, frac] = positional(G, X)
  K = numel(G);
  X = X(:);
  k = cellfun('length', G(:));
  whole = max(X + 1, 1);
  frac = max(k - 1 - X, 0);
  len = whole + (frac > 0) + frac;
  j = 1:max([len; 1]);
  p = whole - j + (j > whole);          % the power of ten at column j
  idx = X - p + 1;                      % its digit in G, if any
  D = char(G(:));
  digit = idx >= 1 & idx <= k;
  rows = repmat((1:K)', 1, numel(j));
  P = repmat('0', K, numel(j));
  P(digit) = D(sub2ind(size(D), rows(digit), idx(digit)));
  P(j == whole + 1 & frac > 0) = '.';
  P(j > len) = ' ';
end

% The texts t (a cell) as rows of a char matrix W wide, each moved right
% by its count in lead, blanks elsewhere.
function F = shifted(t, lead, W)
  K = numel(t);
  T = char(t(:));
  n = cellfun('length', t(:));
  j = 1:size(T, 2);
  col = j + lead(:);
  in = j <= n;
  rows = repmat((1:K)', 1, numel(j));
  F = repmat(' ', K, W);
  F(sub2ind([K, W], rows(in), col(in))) = T(in);
end

% The row, of S's rows, that comes first in the order side (-1 least,
% 1 greatest), NaN only where all are. In the normal form numbers are in
% the lexicographic order of their segments: segment 0 has the sign and
% the leading bits, and every segment of a number has one scale.
function i = first_extreme(S, side)
  rows = find(~isnan(S(:, 1)));
  if isempty(rows)
    i = 1;
    return;
  end
  for k = 1:size(S, 2)  % over segments, while more than one row is left
    col = S(rows, k);
    if side < 0
      rows = rows(col == min(col));
    else
      rows = rows(col == max(col));
    end
    if numel(rows) == 1
      break;
    end
  end
  i = rows(1);
end

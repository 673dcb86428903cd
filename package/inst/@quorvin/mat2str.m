% The matrix as MATLAB text, [a b;c d], each number the shortest decimal
% that reads back (with n: n significant digits, as %.<n>g); a scalar
% alone, an empty matrix as zeros(0,3).
function s = mat2str(x, n)
  [S, L, dims] = unpack(x.d);
  if numel(dims) > 2
    error('mat2str: X must be two dimensional');
  end
  if any(dims == 0)
    s = sprintf('zeros(%d,%d)', dims(1), dims(2));
    return;
  end
  if nargin < 2
    t = scalar_texts(shortest_texts(S, L));
  else
    t = g_texts(row_texts(S, L, n), n, false);
  end
  if numel(t) == 1
    s = t{1};
    return;
  end
  t = reshape(t, dims);
  rows = cell(dims(1), 1);
  for i = 1:dims(1)
    rows{i} = strjoin(t(i, :), ' ');
  end
  s = ['[', strjoin(rows', ';'), ']'];
end

% The storage rows of X.' for an m-by-n matrix X: X.' holds X's rows
% in these orders.
function k = transposed_rows(m, n)
  k = reshape(reshape(1:m * n, m, n).', [], 1);
end

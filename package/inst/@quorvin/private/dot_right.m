% The right operand of the dot products Z's LU steps take: for each
% column c of C, -Z(R, c) followed by the number w(c, :) (Z a matrix of
% n rows; w one number a row). With [Z(i, R), 1] on the left, each entry
% is w(c) - Z(i, R) * Z(R, c) rounded once.
function B = dot_right(Z, n, R, C, w)
  k = numel(R) + 1;
  q = numel(C);
  B = zeros(k * q, size(Z, 2));
  last = false(k, q);
  last(k, :) = true;
  B(~last, :) = 0 - Z(matrix_rows(n, R, C), :);
  B(last, :) = w;
end

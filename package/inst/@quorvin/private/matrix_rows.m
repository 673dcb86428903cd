% The storage rows of the block X(I, J) of a matrix X of m rows, in the
% block's own column-major order.
function k = matrix_rows(m, I, J)
  k = reshape(I(:) + (J(:).' - 1) * m, [], 1);
end

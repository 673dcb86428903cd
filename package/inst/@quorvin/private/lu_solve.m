% X = A \ B for the n-by-q B from A's factors (lu_factor.m): forward
% and back substitution, each row one exact dot product rounded once,
% then divided by U's diagonal.
function X = lu_solve(F, p, B, n, q, L, N)
  B(:, end + 1:N) = 0;
  B = B(matrix_rows(n, p, 1:q), :);
  one = [1, zeros(1, N - 1)];
  Y = zeros(n * q, N);
  for i = 1:n
    row = matrix_rows(n, i, 1:q);
    Y(row, :) = quorvdot([F(matrix_rows(n, i, 1:i - 1), :); one], ...
                         dot_right(Y, n, 1:i - 1, 1:q, B(row, :)), L, N, [1, i, q], 'column');
  end
  X = zeros(n * q, N);
  for i = n:-1:1
    row = matrix_rows(n, i, 1:q);
    t = quorvdot([F(matrix_rows(n, i, i + 1:n), :); one], ...
                 dot_right(X, n, i + 1:n, 1:q, Y(row, :)), L, N, [1, n - i + 1, q], 'column');
    X(row, :) = quorvdiv(t, F((i - 1) * n + i, :), L, N, 'column');
  end
end

% The least-squares solution X of the m-by-n a times X = the m-by-q b,
% m > n, a of full column rank: the square system [I, a; a.', 0] *
% [r; X] = [b; 0] of the residual r = b - a*X and X, solved and refined
% on exact residuals as any square one (solve_square.m), which refines
% the least-squares solution to the working precision too. A
% rank-deficient a makes that system singular.
function X = least_squares(a, b, m, n, q, L, N)
  a(:, end + 1:N) = 0;
  b(:, end + 1:N) = 0;
  s = m + n;
  K = zeros(s * s, N);
  K((0:m - 1) * s + (1:m), 1) = 1;
  K(matrix_rows(s, 1:m, m + 1:s), :) = a;
  K(matrix_rows(s, m + 1:s, 1:m), :) = a(transposed_rows(m, n), :);
  Z = zeros(s * q, N);
  Z(matrix_rows(s, 1:m, 1:q), :) = b;
  Z = solve_square(K, Z, s, q, L, N);
  X = Z(matrix_rows(s, m + 1:s, 1:q), :);
end

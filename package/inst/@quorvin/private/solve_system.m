% X = a \ b for the m-by-n a (m >= n) and the m-by-q b: square systems
% by LU and refinement (solve_square.m), m > n by least squares
% (least_squares.m).
function X = solve_system(a, b, m, n, q, L, N)
  if m == n
    X = solve_square(a, b, n, q, L, N);
  else
    X = least_squares(a, b, m, n, q, L, N);
  end
end

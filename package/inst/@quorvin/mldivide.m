% A \ b: with A of one element, elementwise (b ./ A); else A square:
% LU with partial pivoting and iterative refinement on exact residuals
% (private/solve_square.m); A of more rows than columns: least squares
% (private/least_squares.m).
function r = mldivide(x, y)
  if numel(x) == 1
    r = rdivide(y, x);
    return;
  end
  [a, da, b, db, L, N, r] = matrix_operands(x, y);
  check_system(da, db, 'A \ b', da(1) < da(2), 'rows in b', da(1), db(1));
  r.d = pack(solve_system(a, b, da(1), da(2), db(2), L, N), L, [da(2), db(2)]);
end

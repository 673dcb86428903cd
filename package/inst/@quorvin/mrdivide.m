% b / A: with A of one element, elementwise (b ./ A); else A square,
% solved as (A.' \ b.').' (private/solve_square.m).
function r = mrdivide(x, y)
  if numel(y) == 1
    r = rdivide(x, y);
    return;
  end
  [b, db, a, da, L, N, r] = matrix_operands(x, y);
  check_system(da, db, 'b / A', 'columns in b', da(2), db(2));
  n = da(1);
  m = db(1);
  X = solve_square(a(transposed_rows(n, n), :), b(transposed_rows(m, n), :), n, m, L, N);
  r.d = pack(X(transposed_rows(n, m), :), L, [m, n]);
end

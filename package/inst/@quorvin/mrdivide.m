% b / A: with A of one element, elementwise (b ./ A); else A square or
% of more columns than rows (least squares), solved as (A.' \ b.').'
% (private/solve_system.m).
function r = mrdivide(x, y)
  if numel(y) == 1
    r = rdivide(x, y);
    return;
  end
  [b, db, a, da, L, N, r] = matrix_operands(x, y);
  check_system(da, db, 'b / A', da(2) < da(1), 'columns in b', da(2), db(2));
  k = da(1);
  n = da(2);
  m = db(1);
  X = solve_system(a(transposed_rows(k, n), :), b(transposed_rows(m, n), :), n, k, m, L, N);
  r.d = pack(X(transposed_rows(k, m), :), L, [m, k]);
end

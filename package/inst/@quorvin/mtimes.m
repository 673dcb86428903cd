% x * y: with a side of one element, elementwise (times); else the
% matrix product, each entry the exact dot product rounded once.
function r = mtimes(x, y)
  if numel(x) == 1 || numel(y) == 1
    r = times(x, y);
    return;
  end
  [a, da, b, db, L, N, r] = matrix_operands(x, y);
  if numel(da) > 2 || numel(db) > 2
    error('quorvin:size', 'quorvin: x * y takes 2-D matrices, not %s and %s', ...
          size_text(da), size_text(db));
  end
  if da(2) ~= db(1)
    error('quorvin:size', 'quorvin: inner matrix dimensions must agree, not %s and %s', ...
          size_text(da), size_text(db));
  end
  r.d = pack(quorvdot(a, b, L, N, [da, db(2)], 'column'), L, [da(1), db(2)]);
end

% The sizes of A and b in a linear system (what is 'A \ b' or 'b / A'):
% matrices, A not wide (square, or for least squares of more equations
% than unknowns: a wide A is refused where too_few), and the count of the
% sides' shared dimension (named by shared) the same, na in A and nb in b.
function check_system(da, db, what, too_few, shared, na, nb)
  if numel(da) > 2 || numel(db) > 2
    error('quorvin:size', 'quorvin: %s takes 2-D matrices, not %s', what, sizes(da, db, what));
  end
  if too_few
    error('quorvin:size', ['quorvin: %s needs A square or of more equations than unknowns ' ...
          '(least squares), not %s'], what, size_text(da));
  end
  if na ~= nb
    error('quorvin:size', 'quorvin: %s needs as many %s as A has, not %s', ...
          what, shared, sizes(da, db, what));
  end
end

% The two sizes in the operands' order.
function t = sizes(da, db, what)
  if what(1) == 'b'
    t = [size_text(db), ' and ', size_text(da)];
  else
    t = [size_text(da), ' and ', size_text(db)];
  end
end

% Implicit expansion of sizes da and db: the result's size dims, and the
% rows of each operand in the result's storage order (empty where the
% operand's rows serve as they are: the same size, or one element, which
% the arithmetic functions repeat themselves).
function [ia, ib, dims] = expansion(da, db)
  ia = [];
  ib = [];
  if numel(da) == numel(db) && all(da == db)  % isequal is an M-file call in Octave
    dims = da;
    return;
  end
  if prod(da) == 1 && prod(db) ~= 0
    dims = db;
    return;
  end
  if prod(db) == 1 && prod(da) ~= 0
    dims = da;
    return;
  end
  n = max(numel(da), numel(db));
  da(end + 1:n) = 1;
  db(end + 1:n) = 1;
  if any(da ~= db & da ~= 1 & db ~= 1)
    error('quorvin:size', 'quorvin: operands must have compatible sizes, not %s and %s', ...
          size_text(da), size_text(db));
  end
  dims = max(da, db);
  dims(da == 0 | db == 0) = 0;
  ia = expanded_rows(da, dims);
  ib = expanded_rows(db, dims);
end

function i = expanded_rows(d, dims)
  sub = cell(1, numel(dims));
  for k = 1:numel(dims)
    if d(k) == 1
      sub{k} = ones(1, dims(k));
    else
      sub{k} = 1:dims(k);
    end
  end
  where = reshape(1:prod(d), [d, 1]);
  i = where(sub{:});
  i = i(:);
end

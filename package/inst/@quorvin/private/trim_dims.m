% A size without the trailing 1s past the second dimension, as size()
% gives it.
function dims = trim_dims(dims)
  last = max([2, find(dims ~= 1, 1, 'last')]);
  dims = dims(1:last);
end

% Row indices of x(subs) for a column of M numbers: x(i), x(i, 1), x(:).
function i = read_index(subs, M)
  i = index_of(subs);
  if ischar(i)
    return;
  end
  if islogical(i)
    if numel(i) > M && any(i(M + 1:end))
      index_error(M);
    end
    i = find(i(:));
  elseif ~(isnumeric(i) && isreal(i) && all(i(:) == fix(i(:)) & i(:) >= 1 & i(:) <= M))
    index_error(M);
  end
  i = i(:);
end

function index_error(M)
  error('quorvin:index', 'quorvin: an index must be a whole number from 1 to %d, a logical mask, or :', M);
end

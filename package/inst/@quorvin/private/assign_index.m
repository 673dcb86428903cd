% Row indices of x(subs) = v: any positive whole numbers, a mask or ':'.
function i = assign_index(subs, M)
  i = index_of(subs);
  if ischar(i)
    i = (1:M)';
  elseif islogical(i)
    i = find(i(:));
  elseif ~(isnumeric(i) && isreal(i) && all(i(:) == fix(i(:)) & i(:) >= 1))
    error('quorvin:index', 'quorvin: an index must be a positive whole number, a logical mask, or :');
  end
  i = double(i(:));
end

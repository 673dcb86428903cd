function i = index_of(subs)
  if numel(subs) == 2 && (isequal(subs{2}, 1) || isequal(subs{2}, ':'))
    subs = subs(1);
  end
  if numel(subs) ~= 1
    error('quorvin:index', 'quorvin: a quorvin is a column: index it as x(i) or x(i, 1)');
  end
  i = subs{1};
  if ischar(i) && ~isequal(i, ':')
    error('quorvin:index', 'quorvin: an index must be whole numbers, a logical mask, or :');
  end
end

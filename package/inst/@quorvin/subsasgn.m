function x = subsasgn(x, s, v)
  if numel(s) ~= 1 || ~strcmp(s(1).type, '()')
    error('quorvin:index', 'quorvin: only x(i) = y assigns to a quorvin');
  end
  [L, N] = deal(x.mant, size(x.segs, 2));
  if isa(v, 'double') && isequal(size(v), [0 0])
    x.segs(read_index(s(1).subs, size(x.segs, 1)), :) = [];
    return;
  end
  i = assign_index(s(1).subs, size(x.segs, 1));
  if isa(v, 'quorvin')
    check_precision(L, N, v.mant, size(v.segs, 2));
    V = v.segs;
  elseif is_real_double(v)
    V = quorvround(v(:), L, N, 'column');
  else
    operand_class_error(v);
  end
  if size(V, 1) == 1 && numel(i) ~= 1
    V = repmat(V, numel(i), 1);
  elseif size(V, 1) ~= numel(i)
    error('quorvin:assign', 'quorvin: x(i) = y needs one value or %d, not %d', ...
          numel(i), size(V, 1));
  end
  x.segs(i, :) = V;
end

function r = subsref(x, s)
  switch s(1).type
    case '()'
      r = index_array(x, s(1).subs);
    case '.'
      [r, used] = class_member(s(1).subs, s);
      s = s(1 + used:end);
      if isempty(s)
        return;
      end
      r = subsref(r, s);
      return;
    otherwise
      error('quorvin:index', 'quorvin: x{i} is not supported: index as x(i)');
  end
  if numel(s) > 1
    r = subsref(r, s(2:end));
  end
end

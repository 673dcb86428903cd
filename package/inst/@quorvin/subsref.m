function r = subsref(x, s)
  switch s(1).type
    case '()'
      r = x;
      r.segs = x.segs(read_index(s(1).subs, size(x.segs, 1)), :);
      if numel(s) > 1
        r = subsref(r, s(2:end));
      end
    case '{}'
      error('quorvin:index', 'quorvin: x{i} is not supported: index as x(i)');
    otherwise
      error('quorvin:index', 'quorvin: x.%s is not supported: call %s(x)', s(1).subs, s(1).subs);
  end
end

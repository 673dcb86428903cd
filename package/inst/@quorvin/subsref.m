% x(...), and quorvin.NAME for the class's members. Octave asks numel(x)
% how many values x.NAME yields: for an array it asks for more outputs
% than one, and gets class_member's refusal rather than its own.
function varargout = subsref(x, s)
  switch s(1).type
    case '()'
      r = index_array(x, s(1).subs);
      s = s(2:end);
    case '.'
      [r, used] = class_member(s(1).subs, s);
      s = s(1 + used:end);
    otherwise
      error('quorvin:index', 'quorvin: x{i} is not supported: index as x(i)');
  end
  if ~isempty(s)
    r = subsref(r, s);
  end
  varargout = {r};
end

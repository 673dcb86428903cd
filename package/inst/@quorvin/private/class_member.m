% quorvin.NAME and quorvin.NAME(args): what the class offers by name
% (Octave reads quorvin.NAME as quorvin() indexed with .NAME). used is how
% many entries of the index s the member took: 1, or 2 with its arguments.
function [r, used] = class_member(name, s)
  args = {};
  used = 1;
  if numel(s) > 1 && strcmp(s(2).type, '()')
    args = s(2).subs;
    used = 2;
  end
  switch name
    case 'from_segments'
      r = from_segments(args{:});
    case 'precision'
      r = set_precision(args{:});
    case {'zeros', 'ones', 'eye', 'nan', 'inf', 'NaN', 'Inf'}
      r = filled(name, args);
    case {'pi', 'e', 'ln2', 'realmax', 'realmin', 'eps'}
      [L, N] = default_precision();
      [L, N] = read_options(args, L, N);
      r = quorvin();
      r.d = pack(format_constant(name, L, N), L, [1 1]);
    otherwise
      error('quorvin:index', 'quorvin: quorvin.%s is not supported', name);
  end
end

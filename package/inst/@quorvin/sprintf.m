% sprintf with quorvin arguments: %s gives each number's shortest decimal
% that reads back, %f, %e and %g its own digits correctly rounded (not
% those of double(x)), %d its integer; every other argument as the
% builtin writes it.
function s = sprintf(fmt, varargin)
  if ~ischar(fmt)
    error('sprintf: format TEMPLATE must be a string');
  end
  args = varargin;
  for a = 1:numel(args)
    if isa(args{a}, 'quorvin')
      [S, L] = unpack(args{a}.d);
      args{a} = struct('rows', S, 'mant_length', L);
    end
  end
  s = print_text(fmt, args);
end

% The numbers of S (one a row, read at L bits) as one printf conversion
% writes them: directive has the conversion's flags, width, precision (-1
% where none is given) and letter. %s gives the shortest decimal that
% reads back, %f, %e and %g the number's own digits correctly rounded,
% %d, %i and %u its integer (the shortest decimal where it is not one),
% and the other letters what they make of the nearest doubles.
function t = number_format(S, L, directive)
  p = directive.precision;
  switch lower(directive.conversion)
    case 's'
      t = scalar_texts(shortest_texts(S, L));
      if p >= 0
        t = cellfun(@(s) s(1:min(end, p)), t, 'UniformOutput', false);
      end
    case 'f'
      t = texts_of(S, L, 'fixed', default(p, 6));
    case 'e'
      t = texts_of(S, L, default(p, 6) + 1);
    case 'g'
      P = max(default(p, 6), 1);
      t = g_texts(texts_of(S, L, P), P, any(directive.flags == '#'));
    case {'d', 'i', 'u'}
      t = texts_of(S, L, 'fixed', 0);
      whole = ~cellfun('isempty', regexp(texts_of(S, L), '^-?\d+$|[IN]', 'once'));
      if any(~whole)
        t(~whole) = scalar_texts(shortest_texts(S(~whole, :), L));
      end
    otherwise
      d = quorvround(S, L, 53, 1, 'column');
      t = strsplit(builtin('sprintf', [directive.text, char(0)], d), char(0));
      t = t(1:end - 1)';
      return;
  end
  if any(directive.conversion == 'EG')
    t = upper(t);
    t = strrep(strrep(t, 'INF', 'Inf'), 'NAN', 'NaN');
  end
  t = padded(t, directive.flags, directive.width);
end

function v = default(p, v)
  if p >= 0
    v = p;
  end
end

% quorv2str's texts of the rows of S, a cell column.
function c = texts_of(S, L, varargin)
  M = size(S, 1);
  if M == 1
    c = {quorv2str(S, L, varargin{:})};
  else
    c = quorv2str([S, zeros(M, size(S, 2) == 1)], L, varargin{:});
  end
end

% Joins as doubles join (Octave's cat on the parts' storage positions
% gives the shape, and ignores [] as it does for doubles). The first
% quorvin sets the precision; the doubles are converted together, in one
% call.
function r = cat(dim, varargin)
  r = varargin{find(cellfun('isclass', varargin, 'quorvin'), 1)};
  L = r.d(end);
  N = r.d(end - 1);
  n = numel(varargin);
  parts = cell(n, 1);
  where = cell(n, 1);
  from_double = false(n, 1);
  M = 0;
  for k = 1:n  % over the parts, not their elements
    v = varargin{k};
    if isa(v, 'quorvin')
      [parts{k}, L2, dims] = unpack(v.d);
      check_precision(L, N, L2, size(parts{k}, 2));
    elseif is_real_double(v)
      parts{k} = v(:);
      dims = size(v);
      from_double(k) = true;
    else
      operand_class_error(v);
    end
    where{k} = reshape(M + (1:prod(dims)), [dims, 1]);
    M = M + prod(dims);
  end
  try
    at = join_positions(dim, where);
  catch
    sizes = cellfun(@(w) size_text(size(w)), where, 'UniformOutput', false);
    error('quorvin:shape', 'quorvin: sizes %s do not join along dimension %d', ...
          strjoin(sizes', ', '), dim);
  end
  if any(from_double)
    counts = cellfun('size', parts(from_double), 1);
    R = quorvround(vertcat(parts{from_double}), L, N, 'column');
    parts(from_double) = mat2cell(R, counts, N);
  end
  s = vertcat(parts{:});
  r.d = pack(s(at(:), :), L, size(at));
end

% horzcat and vertcat for dim 2 and 1, whose refusals name the sizes.
function at = join_positions(dim, where)
  if isequal(dim, 1)
    at = vertcat(where{:});
  elseif isequal(dim, 2)
    at = horzcat(where{:});
  else
    at = cat(dim, where{:});
  end
end

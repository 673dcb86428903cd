function r = vertcat(varargin)
  % The first quorvin sets the precision; the doubles among the parts
  % are converted together, in one call.
  k = 1;
  while ~isa(varargin{k}, 'quorvin')
    k = k + 1;
  end
  r = varargin{k};
  [L, N] = deal(r.mant, size(r.segs, 2));
  parts = cell(nargin, 1);
  from_double = false(nargin, 1);
  for k = 1:nargin  % over the parts, not their elements
    v = varargin{k};
    if isa(v, 'quorvin')
      check_precision(L, N, v.mant, size(v.segs, 2));
      parts{k} = v.segs;
    elseif is_real_double(v)
      parts{k} = v(:);
      from_double(k) = true;
    else
      operand_class_error(v);
    end
  end
  if any(from_double)
    counts = cellfun('size', parts(from_double), 1);
    R = quorvround(vertcat(parts{from_double}), L, N, 'column');
    parts(from_double) = mat2cell(R, counts, N);
  end
  r.segs = vertcat(parts{:});
end

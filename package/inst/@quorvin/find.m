% find(x), find(x, k), find(x, k, 'last'), [i, j] = find(...) as for a
% double; [i, j, v] = find(...) gives v, the elements found, as quorvins.
function varargout = find(x, varargin)
  [s, L, dims] = unpack(x.d);
  v = nonzero_proxy(s, dims);
  varargout = cell(1, max(nargout, 1));
  [varargout{:}] = find(v, varargin{:});
  if nargout == 3
    at = find(v, varargin{:});
    r = x;
    r.d = pack(s(at, :), L, size(varargout{1}));
    varargout{3} = r;
  end
end

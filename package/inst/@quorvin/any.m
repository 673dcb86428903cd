function t = any(x, varargin)
  [s, ~, dims] = unpack(x.d);
  t = any(nonzero_proxy(s, dims), varargin{:});
end

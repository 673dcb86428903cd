function t = all(x, varargin)
  [s, ~, dims] = unpack(x.d);
  t = all(nonzero_proxy(s, dims), varargin{:});
end

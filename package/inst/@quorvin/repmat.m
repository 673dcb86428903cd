function r = repmat(x, varargin)
  r = reorder(x, @repmat, varargin{:});
end

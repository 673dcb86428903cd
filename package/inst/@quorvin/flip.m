function r = flip(x, varargin)
  r = reorder(x, @flip, varargin{:});
end

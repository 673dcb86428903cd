function r = circshift(x, varargin)
  r = reorder(x, @circshift, varargin{:});
end

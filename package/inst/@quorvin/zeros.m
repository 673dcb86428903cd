% zeros(sizes..., 'like', x): at x's precision.
function r = zeros(varargin)
  r = filled('zeros', varargin);
end

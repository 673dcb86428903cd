% ones(sizes..., 'like', x): at x's precision.
function r = ones(varargin)
  r = filled('ones', varargin);
end

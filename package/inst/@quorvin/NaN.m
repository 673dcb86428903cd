% NaN(sizes..., 'like', x): at x's precision.
function r = NaN(varargin)
  r = filled('nan', varargin);
end

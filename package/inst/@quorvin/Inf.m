% Inf(sizes..., 'like', x): at x's precision.
function r = Inf(varargin)
  r = filled('inf', varargin);
end

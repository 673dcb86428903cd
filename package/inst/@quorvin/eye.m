% eye(sizes..., 'like', x): at x's precision.
function r = eye(varargin)
  r = filled('eye', varargin);
end

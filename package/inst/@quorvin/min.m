function [r, i] = min(x, y, varargin)
  if nargin == 1
    [r, i] = extreme(x, -1);
  elseif nargin == 2 && nargout < 2
    r = pick(x, y, -1);
  else
    error('quorvin:usage', 'quorvin: min takes min(x), [m, i] = min(x) or min(x, y)');
  end
end

function [r, i] = max(x, y, varargin)
  if nargin == 1
    [r, i] = extreme(x, 1);
  elseif nargin == 2 && nargout < 2
    r = pick(x, y, 1);
  else
    error('quorvin:usage', 'quorvin: max takes max(x), [m, i] = max(x) or max(x, y)');
  end
end

% max(x), max(x, [], dim), max(x, [], 'all'), [m, i] = max(...), and
% max(x, y) with implicit expansion; NaN only where all are NaN, unless
% 'includenan' is given last.
function [r, i] = max(x, y, varargin)
  if nargin == 2 && nargout < 2
    r = pick(x, y, 1);
    return;
  end
  if nargin == 2 || nargin > 1 && ~(isnumeric(y) && isempty(y))
    error('quorvin:usage', 'quorvin: max takes max(x), max(x, [], dim), max(x, y), with ''omitnan'' or ''includenan'' last');
  end
  [r, i] = extreme(x, true, varargin);
end

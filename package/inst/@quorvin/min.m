% min(x), min(x, [], dim), min(x, [], 'all'), [m, i] = min(...), and
% min(x, y) with implicit expansion; NaN only where all are NaN, unless
% 'includenan' is given last.
function [r, i] = min(x, y, varargin)
  if nargin == 2 && nargout < 2
    r = pick(x, y, -1);
    return;
  end
  if nargin == 2 || nargin > 1 && ~(isnumeric(y) && isempty(y))
    error('quorvin:usage', 'quorvin: min takes min(x), min(x, [], dim), min(x, y), with ''omitnan'' or ''includenan'' last');
  end
  [r, i] = extreme(x, false, varargin);
end

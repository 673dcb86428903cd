% fprintf([fid,] fmt, ...) with quorvin arguments: the text sprintf makes
% of them, written to the file fid (1, the screen, where none is given).
function n = fprintf(varargin)
  fid = 1;
  if numel(varargin) >= 2 && isnumeric(varargin{1}) && isscalar(varargin{1})
    fid = varargin{1};
    varargin(1) = [];
  end
  s = sprintf(varargin{:});
  count = builtin('fprintf', fid, '%s', s);
  if nargout > 0
    n = count;
  end
end

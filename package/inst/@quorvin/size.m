function varargout = size(x, varargin)
  d = [size(x.segs, 1), 1];
  if nargin > 1
    dims = [varargin{:}];
    varargout{1} = ones(size(dims));
    varargout{1}(dims == 1) = d(1);
  elseif nargout <= 1
    varargout{1} = d;
  else
    varargout = num2cell([d, ones(1, nargout - 2)]);
  end
end

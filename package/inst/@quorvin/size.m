function varargout = size(x, varargin)
  d = x.d;
  dims = d(end - 2 - d(end - 2):end - 3).';
  if nargin > 1
    k = [varargin{:}];
    dims(end + 1:max(k)) = 1;
    varargout{1} = dims(k);
  elseif nargout <= 1
    varargout{1} = dims;
  else
    dims(end + 1:nargout) = 1;
    varargout = num2cell([dims(1:nargout - 1), prod(dims(nargout:end))]);
  end
end

function r = horzcat(varargin)
  if nargin > 1
    error('quorvin:shape', 'quorvin: [x, y] is not supported: a quorvin is a column; join with [x; y]');
  end
  r = varargin{1};
end

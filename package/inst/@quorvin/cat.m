function r = cat(dim, varargin)
  if ~isequal(dim, 1)
    error('quorvin:shape', 'quorvin: [x, y] is not supported: a quorvin is a column; join with [x; y]');
  end
  r = vertcat(varargin{:});
end

function r = sum(x, dim)
  if nargin > 1 && ~isequal(dim, 1)
    if isequal(dim, 2)  % each element alone
      r = x;
      return;
    end
    error('quorvin:sum', 'quorvin: sum takes sum(x) or sum(x, dim), dim 1 or 2');
  end
  r = x;
  r.segs = quorvadd(x.segs, x.mant, size(x.segs, 2), 'column');
end

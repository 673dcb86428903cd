% The size a reduction reads and the dimension it works along, from its
% optional arguments args: a dimension, 'all' (every element as one
% column), or none (the first dimension that is not 1). With no dimension
% a 0-by-0 array is read as 0-by-1 where zero_as_column is set, as sum([])
% is 0 and max([]) is [].
function [dims, dim] = reduction_dim(dims, args, zero_as_column)
  if isempty(args)
    if zero_as_column && isequal(dims, [0 0])
      dims = [0 1];
    end
    dim = find(dims ~= 1, 1);
    if isempty(dim)
      dim = 1;
    end
  elseif ischar(args{1}) && strcmpi(args{1}, 'all')
    dims = [prod(dims) 1];
    dim = 1;
  elseif isnumeric(args{1}) && is_whole(args{1}, 1, Inf)
    dim = double(args{1});
  else
    error('quorvin:dim', 'quorvin: the dimension must be a positive whole number or ''all''');
  end
end

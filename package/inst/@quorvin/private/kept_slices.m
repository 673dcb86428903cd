% The slices (slices.m) along the dimension args names, or the first
% that is not 1, for the functions that keep the dimension's length.
function [P, dim] = kept_slices(dims, args)
  if ~isempty(args) && ischar(args{1})
    error('quorvin:dim', 'quorvin: the dimension must be a positive whole number');
  end
  [~, dim] = reduction_dim(dims, args, false);
  P = slices(dims, dim);
end

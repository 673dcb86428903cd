% True where every argument has the same size and the same values as the
% first, quorvins and numbers alike, whatever their precisions; NaN is
% unequal to everything.
function t = isequal(varargin)
  t = equal_values(varargin, false);
end

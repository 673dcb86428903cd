% As isequal, with NaN equal to NaN.
function t = isequaln(varargin)
  t = equal_values(varargin, true);
end

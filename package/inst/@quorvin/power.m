% x.^y as quorvmath's pow: NaN, not a complex number, for x < 0 and y not
% whole.
function r = power(x, y)
  r = binary_math('pow', x, y);
end

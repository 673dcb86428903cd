% quorvmath's name for x .^ y (power.m).
function r = pow(x, y)
  r = binary_math('pow', x, y);
end

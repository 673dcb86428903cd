function r = atan2(y, x)
  r = binary_math('atan2', y, x);
end

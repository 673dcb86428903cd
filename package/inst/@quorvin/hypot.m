function r = hypot(x, y)
  r = binary_math('hypot', x, y);
end

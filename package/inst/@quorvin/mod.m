function r = mod(x, y)
  r = binary_math('mod', x, y);
end

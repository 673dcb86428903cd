function r = rem(x, y)
  r = binary_math('rem', x, y);
end

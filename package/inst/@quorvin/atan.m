function r = atan(x)
  r = unary(x, 'atan');
end

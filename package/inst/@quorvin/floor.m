function r = floor(x)
  r = unary(x, 'floor');
end

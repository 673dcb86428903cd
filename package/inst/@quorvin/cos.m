function r = cos(x)
  r = unary(x, 'cos');
end

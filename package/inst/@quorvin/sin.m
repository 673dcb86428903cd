function r = sin(x)
  r = unary(x, 'sin');
end

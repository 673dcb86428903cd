function r = cosh(x)
  r = unary(x, 'cosh');
end

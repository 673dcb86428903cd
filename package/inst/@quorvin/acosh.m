function r = acosh(x)
  r = unary(x, 'acosh');
end

function r = cbrt(x)
  r = unary(x, 'cbrt');
end

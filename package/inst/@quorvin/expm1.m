function r = expm1(x)
  r = unary(x, 'expm1');
end

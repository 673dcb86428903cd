function r = exp10(x)
  r = unary(x, 'exp10');
end

function r = exp2(x)
  r = unary(x, 'exp2');
end

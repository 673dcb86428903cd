function r = exp(x)
  r = unary(x, 'exp');
end

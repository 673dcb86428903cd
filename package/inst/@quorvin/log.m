function r = log(x)
  r = unary(x, 'log');
end

function r = ceil(x)
  r = unary(x, 'ceil');
end

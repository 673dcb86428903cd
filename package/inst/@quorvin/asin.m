function r = asin(x)
  r = unary(x, 'asin');
end

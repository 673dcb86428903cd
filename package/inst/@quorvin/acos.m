function r = acos(x)
  r = unary(x, 'acos');
end

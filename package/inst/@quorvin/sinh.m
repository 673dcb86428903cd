function r = sinh(x)
  r = unary(x, 'sinh');
end

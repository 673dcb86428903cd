function r = fix(x)
  r = unary(x, 'fix');
end

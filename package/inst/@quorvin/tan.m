function r = tan(x)
  r = unary(x, 'tan');
end

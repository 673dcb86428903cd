function r = round(x)
  r = unary(x, 'round');
end

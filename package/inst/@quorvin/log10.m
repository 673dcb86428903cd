function r = log10(x)
  r = unary(x, 'log10');
end

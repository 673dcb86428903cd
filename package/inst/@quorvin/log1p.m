function r = log1p(x)
  r = unary(x, 'log1p');
end

function r = atanh(x)
  r = unary(x, 'atanh');
end

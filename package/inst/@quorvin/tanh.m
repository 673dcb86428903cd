function r = tanh(x)
  r = unary(x, 'tanh');
end

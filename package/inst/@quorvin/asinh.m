function r = asinh(x)
  r = unary(x, 'asinh');
end

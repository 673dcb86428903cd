function t = ismatrix(x)
  t = numel(size(x)) == 2;
end

function d = double(x)
  d = quorvround(x.segs, x.mant, 53, 1, 'column');
end

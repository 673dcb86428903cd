function e = end(x, k, n)  %#ok<INUSD>
  if k == 1
    e = size(x.segs, 1);
  else
    e = 1;
  end
end

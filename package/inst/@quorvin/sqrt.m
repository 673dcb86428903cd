function r = sqrt(x)
  r = x;
  r.segs = quorvsqrt(x.segs, x.mant, size(x.segs, 2), 'column');
end

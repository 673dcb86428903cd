% Only the signs change, exactly, as in uminus.m.
function r = abs(x)
  r = x;
  r.segs = abs(x.segs);
end

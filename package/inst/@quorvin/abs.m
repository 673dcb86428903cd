% Only the signs change, exactly, as in uminus.m.
function r = abs(x)
  d = x.d;
  k = numel(d) - 3 - d(end - 2);
  d(1:k) = abs(d(1:k));
  r = x;
  r.d = d;
end

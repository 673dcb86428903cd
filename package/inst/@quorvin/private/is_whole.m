function t = is_whole(v, lo, hi)
  t = isnumeric(v) && isreal(v) && isscalar(v) && v == fix(v) && v >= lo && v <= hi;
end

function N = elem_count(x)
  N = x.d(end - 1);
end

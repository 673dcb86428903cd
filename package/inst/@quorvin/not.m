function t = not(x)
  t = ~logical(x);
end

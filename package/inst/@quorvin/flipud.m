function r = flipud(x)
  r = reorder(x, @flipud);
end

function r = fliplr(x)
  r = reorder(x, @fliplr);
end

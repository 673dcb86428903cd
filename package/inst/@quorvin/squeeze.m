function r = squeeze(x)
  r = reorder(x, @squeeze);
end

function r = permute(x, order)
  r = reorder(x, @permute, order);
end

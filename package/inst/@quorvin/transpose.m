function r = transpose(x)
  r = reorder(x, @transpose);
end

function L = mant_length(x)
  L = x.d(end);
end

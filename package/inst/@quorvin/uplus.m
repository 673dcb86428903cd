function r = uplus(x)
  r = x;
end

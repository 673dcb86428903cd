function r = sign(x)
  [s, ~, dims] = unpack(x.d);
  r = reshape(signs(s), [dims, 1]);
end

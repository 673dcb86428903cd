% A NaN or an infinity is segment 0 of its number in the normal form.
function t = isinf(x)
  [s, ~, dims] = unpack(x.d);
  t = reshape(isinf(s(:, 1)), [dims, 1]);
end

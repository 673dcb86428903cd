% A NaN or an infinity is segment 0 of its number in the normal form.
function t = isfinite(x)
  [s, ~, dims] = unpack(x.d);
  t = reshape(isfinite(s(:, 1)), [dims, 1]);
end

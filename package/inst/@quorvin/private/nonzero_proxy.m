% A double array of x's size that is 0 where x is zero, NaN where it is
% NaN and 1 elsewhere, for the builtins that test elements (a tiny number
% may have leading zero segments; zero is every segment zero).
function v = nonzero_proxy(s, dims)
  v = double(any(s ~= 0, 2));
  v(isnan(s(:, 1))) = NaN;
  v = reshape(v, [dims, 1]);
end

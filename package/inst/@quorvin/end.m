% end in index position k of n: the size there, the dimensions past n
% folded into the last.
function e = end(x, k, n)
  dims = size(x);
  if n == 1
    e = prod(dims);
  elseif k < n
    dims(end + 1:k) = 1;
    e = dims(k);
  else
    e = prod(dims(k:end));
  end
end

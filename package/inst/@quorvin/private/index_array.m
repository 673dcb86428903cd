% x(subs{:}): the numbers an index picks, in the shape it gives.
function r = index_array(x, subs)
  [s, L, dims] = unpack(x.d);
  where = reshape(1:prod(dims), [dims, 1]);
  check_subscripts(subs);
  try
    picked = where(subs{:});
  catch err
    index_error(err);
  end
  r = x;
  r.d = pack(s(picked(:), :), L, size(picked));
end

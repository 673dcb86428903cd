% x(subs{:}): the numbers an index picks, in the shape it gives. Read
% from the storage column directly (segment k of number i is d(i + k*M)):
% x(i) in a loop is a hot path, taken in fewer steps.
function r = index_array(x, subs)
  d = x.d;
  N = d(end - 1);
  dims = d(end - 2 - d(end - 2):end - 3).';
  M = prod(dims);
  r = x;
  if numel(subs) == 1  % inline: a call costs more than the rest
    k = subs{1};
    if isa(k, 'double') && isscalar(k) && k >= 1 && k <= M && k == fix(k)
      r.d = [d(k + M * (0:N - 1)); 1; 1; 2; N; d(end)];
      return;
    end
  end
  if ~all(cellfun('isclass', subs, 'double'))
    check_subscripts(subs);
  end
  where = reshape(1:M, [dims, 1]);
  try
    picked = where(subs{:});
  catch err
    index_error(err);
  end
  at = bsxfun(@plus, picked(:), M * (0:N - 1));
  r.d = [d(at(:)); size(picked).'; ndims(picked); N; d(end)];
end

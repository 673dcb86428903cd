% min(x, [], args{:}) (greatest false) or max: the first of the least or
% greatest of each slice and its index along the dimension.
function [r, i] = extreme(x, greatest, args)
  include_nan = ~isempty(args) && ischar(args{end}) && strcmpi(args{end}, 'includenan');
  if ~isempty(args) && ischar(args{end}) && any(strcmpi(args{end}, {'includenan', 'omitnan'}))
    args(end) = [];
  end
  [s, L, given] = unpack(x.d);
  [dims, dim] = reduction_dim(given, args, false);
  [P, out] = slices(dims, dim);
  n = size(P, 1);
  if n == 0  % of the shape max gives a double array
    out = [0 0];
    if isempty(args)
      out = size(max(zeros([given, 1])));
    elseif isnumeric(args{1})
      out = size(max(zeros([given, 1]), [], args{1}));
    end
    i = zeros(out);
    r = x;
    r.d = pack(zeros(0, size(s, 2)), L, out);
    return;
  end
  key = s;
  if greatest  % the greatest first, NaN still last
    key = -s;
  end
  first = least_rows(key, P);
  if include_nan
    nan_at = reshape(isnan(s(P(:), 1)), size(P));
    has = any(nan_at, 1);
    [~, k] = max(nan_at(:, has), [], 1);
    first(has) = P(k(:) + n * (reshape(find(has), [], 1) - 1));
  end
  pos = zeros(numel(P), 1);
  pos(P(:)) = kron(ones(size(P, 2), 1), (1:n).');
  i = reshape(pos(first), [out, 1]);
  r = x;
  r.d = pack(s(first, :), L, out);
end

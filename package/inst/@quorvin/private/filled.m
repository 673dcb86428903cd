% quorvin.NAME(sizes..., options) and NAME(sizes..., 'like', x) for NAME
% zeros, ones, eye, nan, inf: the sizes as the double functions take
% them, the precision of 'like' x, of the options, or the default one.
function r = filled(name, args)
  k = find(cellfun('isclass', args, 'char'), 1);
  if isempty(k)
    k = numel(args) + 1;
  end
  [L, N] = default_precision();
  options = args(k:end);
  like = find(strcmpi(options(1:2:end), 'like'), 1);
  if ~isempty(like)
    x = options{2 * like};
    if ~isa(x, 'quorvin')
      error('quorvin:option', 'quorvin: ''like'' takes a quorvin, not %s', class(x));
    end
    L = x.d(end);
    N = x.d(end - 1);
    options(2 * like - 1:2 * like) = [];
  end
  [L, N] = read_options(options, L, N);
  sizes = args(1:k - 1);
  for j = 1:numel(sizes)  % a size given as a quorvin (numel(x), x(1) ...)
    if isa(sizes{j}, 'quorvin')
      sizes{j} = double(sizes{j});
    end
  end
  v = feval(name, sizes{:});
  r = quorvin(v, 'mant_length', L, 'elem_count', N);
end

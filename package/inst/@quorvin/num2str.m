% num2str(x): the shortest decimals that read back; num2str(x, digits):
% digits significant digits, as %.<digits>g writes them; num2str(x, fmt):
% the rows through sprintf, fmt once a column. Laid out as num2str lays
% out doubles: a matrix (more dimensions: its pages side by side) as rows
% of right-aligned columns, integers in fields two wider than the
% largest, other numbers two blanks apart.
function s = num2str(x, arg)
  [S, L, dims] = unpack(x.d);
  M = prod(dims);
  if M == 0
    s = '';
    return;
  end
  m = dims(1);
  n = M / m;
  if nargin == 2 && ischar(arg)
    % sprintf's order: along each row of the m-by-n view.
    order = reshape(reshape(1:M, m, n).', [], 1);
    if numel(regexp(strrep(arg, '%%', ''), '%')) == 1 && ~any(strcmp(arg, {'%s', '%c'}))
      arg = [deblank(repmat(arg, 1, n)), char(10)];
    end
    text = print_text(arg, {struct('rows', S(order, :), 'mant_length', L)});
    rows = regexp(text, char(10), 'split');
    s = strtrim(char(rows(~cellfun('isempty', rows))));
    return;
  end
  if nargin < 2
    t = scalar_texts(shortest_texts(S, L));
  else
    t = g_texts(row_texts(S, L, arg), arg, false);
  end
  w = cellfun('length', t);
  whole = ~cellfun('isempty', regexp(t, '^-?\d+$|^-?Inf$|^NaN$', 'once'));
  finite = cellfun('isempty', regexp(t, '[IN]', 'once'));
  if nargin < 2 && all(whole) && max([0; w(finite) - strncmp(t(finite), '-', 1)]) <= 16
    W = max([w(finite) - strncmp(t(finite), '-', 1); 1]) + 2;
    if ~all(finite)
      W = max(W, 5);
    end
  else
    W = max(w) + 2;
  end
  F = shifted(t, W - w, W);
  s = strtrim(reshape(permute(reshape(F, m, n, W), [1 3 2]), m, W * n));
end

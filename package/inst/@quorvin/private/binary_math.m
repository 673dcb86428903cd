% The quorvmath function name of two operands (either one a double),
% elementwise with implicit expansion. A quorvin x with a quorvin of its
% size and precision, or with a double scalar (its own one-segment row),
% goes straight to quorvmath, x's size and precision kept at the end of
% the column; the rest through operands.m.
function r = binary_math(name, x, y)
  if isa(x, 'quorvin')
    d = x.d;
    k = numel(d) - 3 - d(end - 2);
    N = d(end - 1);
    b = [];
    if isscalar(y) && is_real_double(y)
      b = y;
    elseif isa(y, 'quorvin') && numel(y.d) == numel(d) && isequal(y.d(k + 1:end), d(k + 1:end))
      b = reshape(y.d(1:k), [], N);
    end
    if ~isempty(b)
      r = x;
      r.d = [reshape(quorvmath(name, reshape(d(1:k), [], N), b, d(end), N, 'column'), [], 1); d(k + 1:end)];
      return;
    end
  end
  [a, b, L, N, r, dims] = operands(x, y);
  r.d = pack(quorvmath(name, a, b, L, N, 'column'), L, dims);
end

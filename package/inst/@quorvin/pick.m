% min(x, y) or max(x, y): y where x is NaN or y is beyond x (side -1
% for min, 1 for max), x elsewhere; a double converted first, since
% its elements may be taken.
function r = pick(x, y, side)
  [a, b, L, N, r, dims] = operands(x, y);
  if ~isa(x, 'quorvin')
    a = quorvround(a, L, N, 'column');
  elseif ~isa(y, 'quorvin')
    b = quorvround(b, L, N, 'column');
  end
  c = quorvcmp(a, b, L, 'column');
  M = prod(dims);
  ia = min((1:M)', size(a, 1));
  ib = min((1:M)', size(b, 1));
  take_b = c == -side | (isnan(a(ia, 1)) & ~isnan(b(ib, 1)));
  R = a(ia, :);
  R(take_b, :) = b(ib(take_b), :);
  r.d = pack(R, L, dims);
end

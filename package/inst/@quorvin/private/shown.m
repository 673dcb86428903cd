% Texts of D significant digits in C's %.*e form (or Inf, -Inf, NaN) as the
% display writes them: 0 for zero, positional where the decimal exponent
% X is from -4 to D - 1, the %e form elsewhere.
function c = shown(c, D)
  X = str2double(regexprep(c, '^[^e]*e', ''));  % Inf and NaN read as such
  digits = regexprep(c, '^-?(\d)\.?(\d*)e.*$', '$1$2');
  zero = strncmp(digits, '0', 1) & isfinite(X);
  c(zero) = {'0'};
  fixed = find(X >= -4 & X < D & ~zero);
  if ~isempty(fixed)
    negative = strncmp(c(fixed), '-', 1);
    c(fixed) = positional(char(digits(fixed)), X(fixed), negative);
  end
end

% Rows of D digits G with decimal exponents X (-4 <= X < D) as positional
% texts: leading zeros for X < 0, then a point after digit max(X, 0) + 1
% unless no digit follows it.
function c = positional(G, X, negative)
  [K, D] = size(G);
  lead = max(-X(:), 0);                        % zeros before the digits
  J = 1:(D + 4);
  src = bsxfun(@minus, J, lead);               % column of G, or < 1 for a zero
  P = repmat(' ', K, D + 4);
  P(bsxfun(@lt, src, 1)) = '0';
  in = src >= 1 & src <= D;
  rows = repmat((1:K)', 1, D + 4);
  P(in) = G(sub2ind([K, D], rows(in), src(in)));
  q = max(X(:), 0) + 1;                        % digits before the point
  J = 1:(D + 5);
  from = bsxfun(@minus, J, bsxfun(@gt, J, q + 1));
  from(from > D + 4) = D + 4;
  rows = repmat((1:K)', 1, D + 5);
  O = P(sub2ind([K, D + 4], rows, from));
  point = bsxfun(@eq, J, q + 1) & repmat(q < D, 1, D + 5);
  O(point) = '.';
  O(bsxfun(@eq, J, q + 1) & repmat(q >= D, 1, D + 5)) = ' ';
  signs = repmat(' ', K, 1);
  signs(negative) = '-';
  c = regexprep(cellstr([signs, O]), '^ ', '');
end

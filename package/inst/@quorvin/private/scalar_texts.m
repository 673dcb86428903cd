% Each number of c (quorv2str's %e texts) as one alone is written: without
% an exponent where it lies from 10^-5 up to the larger of 10^15 and
% 10^digits, in quorv2str's form elsewhere; 0, Inf, -Inf and NaN as such.
function t = scalar_texts(c)
  [neg, G, X, kind] = text_parts(c);
  t = c(:);
  t(kind == 1) = {'0'};
  plain = kind == 0 & X >= -5 & X < max(cellfun('length', G), 15);
  if any(plain)
    signs = repmat(' ', nnz(plain), 1);
    signs(neg(plain)) = '-';
    t(plain) = strtrim(cellstr([signs, positional(G(plain), X(plain))]));
  end
end

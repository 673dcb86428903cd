% C's %g of numbers whose quorv2str texts c have P significant digits:
% without an exponent where the decimal exponent X is from -4 to P - 1,
% as %e elsewhere; trailing zeros (and a point they end at) dropped
% unless alt ('#').
function t = g_texts(c, P, alt)
  [neg, G, X, kind] = text_parts(c);
  t = c(:);
  if ~alt
    G = regexprep(G, '(?<=.)0+$', '');
    t = regexprep(t, '\.?0+e', 'e');
  end
  t(kind == 1 & ~alt) = {'0'};
  X(kind == 1) = 0;
  plain = kind <= 1 & X >= -4 & X < P;
  if any(plain)
    P = positional(G(plain), X(plain));
    if alt
      P(:, end + 1) = ' ';
      dotless = find(all(P ~= '.', 2));
      ends = sum(P(dotless, :) ~= ' ', 2);
      P(sub2ind(size(P), dotless(:), ends(:) + 1)) = '.';
    end
    signs = repmat(' ', nnz(plain), 1);
    signs(neg(plain)) = '-';
    t(plain) = strtrim(cellstr([signs, P]));
  end
end

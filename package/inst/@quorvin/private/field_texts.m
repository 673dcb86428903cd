% The numbers of c (quorv2str's %e texts) as an array's display writes
% them, each a row of a char matrix, all as wide: a column for the sign,
% then the points aligned where every number can be written without an
% exponent in a field not much wider than its digits, or quorv2str's
% form left-aligned elsewhere. Zero is 0; Inf, -Inf and NaN stand where
% the integers do.
function F = field_texts(c)
  [neg, G, X, kind] = text_parts(c);
  t = c(:);
  t(kind == 1) = {'0'};
  G(kind == 1) = {'0'};
  X(kind == 1) = 0;
  number = kind <= 1;
  k = cellfun('length', G);
  plain = all(X(kind == 0) >= -5 & X(kind == 0) < max(k(kind == 0), 15));
  whole = 3 * ones(numel(t), 1);  % Inf and NaN
  frac = zeros(numel(t), 1);
  if plain && any(number)
    [P, whole(number), frac(number)] = positional(G(number), X(number));
    plain = max(whole) + max(frac) <= max([k; 15]) + 5;
    t(number) = cellstr(P);
  end
  if plain
    W = 1 + max(whole) + (max(frac) > 0) * (1 + max(frac));
    t(number & neg) = strcat({'-'}, t(number & neg));
    F = shifted(t, 1 + max(whole) - whole - neg, W);
  else
    t = c(:);
    t(kind == 1) = {'0'};
    n = cellfun('length', t) - neg;
    F = shifted(t, 1 - neg, 1 + max(n));
  end
end

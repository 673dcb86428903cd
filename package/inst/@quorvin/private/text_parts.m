% The parts of quorv2str's %e texts c (or Inf, -Inf, NaN), a cell: the
% sign, the digits G (a cell of digit rows), the decimal exponent X of
% the first digit, and the kind: 0 a nonzero number, 1 zero, 2 an
% infinity, 3 NaN.
function [neg, G, X, kind] = text_parts(c)
  c = c(:);
  neg = strncmp(c, '-', 1);
  X = str2double(regexprep(c, '^[^e]*e', ''));  % Inf, -Inf and NaN read as such
  G = regexprep(c, '^-?(\d)\.?(\d*)e.*$', '$1$2');
  kind = zeros(numel(c), 1);
  kind(isinf(X)) = 2;
  kind(isnan(X)) = 3;
  kind(isfinite(X) & strncmp(G, '0', 1)) = 1;  % a zero's digits are zeros
end

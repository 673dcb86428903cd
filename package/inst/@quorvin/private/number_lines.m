% The display's lines: one text each, signs in one column.
function c = number_lines(S, L)
  D = shown_digits(L, size(S, 2));
  c = shown(row_texts(S, L, D), D);
  plus = ~strncmp(c, '-', 1);
  c(plus) = strcat({' '}, c(plus));
end

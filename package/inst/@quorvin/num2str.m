function s = num2str(x, digits)
  if nargin < 2
    digits = shown_digits(x.mant, size(x.segs, 2));
  end
  s = char(shown(row_texts(x.segs, x.mant, digits), digits));
end

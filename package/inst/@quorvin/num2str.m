function s = num2str(x, digits)
  [segs, L] = unpack(x.d);
  if nargin < 2
    digits = shown_digits(L, size(segs, 2));
  end
  s = char(shown(row_texts(segs, L, digits), digits));
end

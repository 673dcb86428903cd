function s = char(x)
  s = char(row_texts(x.segs, x.mant));
end

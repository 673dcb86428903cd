function s = char(x)
  [segs, L] = unpack(x.d);
  s = char(row_texts(segs, L));
end

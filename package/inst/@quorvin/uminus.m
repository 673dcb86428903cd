% Negation and magnitude change signs only, which a double does
% exactly: the normal form of -x is that of x with every sign turned
% (0 - s keeps zero chunks +0, as the form has them).
function r = uminus(x)
  r = x;
  r.segs = 0 - x.segs;
end

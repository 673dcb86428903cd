% Negation changes signs only, which a double does exactly: the normal
% form of -x is that of x with every sign turned (0 - s keeps zero chunks
% +0, as the form has them).
function r = uminus(x)
  d = x.d;
  k = numel(d) - 3 - d(end - 2);
  d(1:k) = 0 - d(1:k);
  r = x;
  r.d = d;
end

% log2(x); [f, e] = log2(x) splits x into f, 0.5 <= |f| < 1, and whole e
% (a double array) with x = f.*2.^e (f = x, e = 0 for a zero, an infinity
% or NaN).
function [r, e] = log2(x)
  if nargout < 2
    r = unary(x, 'log2');
    return;
  end
  [s, L, dims] = unpack(x.d);
  [f, e] = quorvmath('frexp', s, L, size(s, 2), 'column');
  r = x;
  r.d = pack(f, L, dims);
  e = reshape(e, [dims, 1]);
end

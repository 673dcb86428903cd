% [f, e] = frexp(x), as [f, e] = log2(x).
function [f, e] = frexp(x)
  [f, e] = log2(x);
end

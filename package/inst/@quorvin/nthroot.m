% The real n-th root (quorvmath's nthroot): NaN for x < 0 and even n, and
% for n = 0.
function r = nthroot(x, n)
  r = whole_math('nthroot', x, n, 'nthroot(x, n)');
end

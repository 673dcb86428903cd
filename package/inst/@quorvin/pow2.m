% pow2(x) = 2.^x; pow2(f, e) = f.*2.^e for whole e, exactly where it fits.
function r = pow2(f, e)
  if nargin == 1
    r = unary(f, 'exp2');
  else
    r = whole_math('ldexp', f, e, 'pow2(f, e)');
  end
end

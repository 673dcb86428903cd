% x.*2.^e for whole e, exactly where it fits; as pow2(x, e).
function r = ldexp(x, e)
  r = whole_math('ldexp', x, e, 'ldexp(x, e)');
end

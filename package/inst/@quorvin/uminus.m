% Negation changes signs only, exactly: the kernel turns every segment's
% sign (zero chunks stay +0 as the normal form has them).
function x = uminus(x)
  x.d = quorvpacked('uminus', x.d);
end

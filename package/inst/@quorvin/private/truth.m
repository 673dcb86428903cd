% An operand of &, | and xor as logical: a quorvin by logical.m, any
% other as the operators take it.
function t = truth(v)
  if isa(v, 'quorvin')
    t = logical(v);
  else
    t = v;
  end
end

function operand_class_error(v)
  what = class(v);
  if isa(v, 'double') && issparse(v)
    what = 'sparse double';
  elseif isa(v, 'double')
    what = 'complex double';
  end
  error('quorvin:operand', 'quorvin: operands must be quorvin or real full double arrays, not %s', what);
end

% A double operand as a column of one-segment numbers.
function b = double_operand(v)
  if ~is_real_double(v)
    operand_class_error(v);
  end
  b = v(:);
end

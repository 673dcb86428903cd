function check_precision(L, N, L2, N2)
  if L2 ~= L || N2 ~= N
    error('quorvin:precision', ['quorvin: operands must have the same mant_length and ' ...
          'elem_count, not (%d, %d) and (%d, %d)'], L, N, L2, N2);
  end
end

% The segments of a constant at mant_length L and elem_count N: pi, e,
% ln2 correctly rounded; the format's largest finite number realmax
% (2^1024*(1 - 2^-(L*N))), smallest positive normal number realmin
% (2^(L-1075), the L*N-bit numbers' least above the grid 2^(L-1074-L*N))
% and the spacing eps at 1 (2^(1-L*N)). Powers of two by ldexp are exact.
function s = format_constant(name, L, N)
  switch name
    case {'pi', 'e', 'ln2'}
      s = quorvmath(name, L, N);
      return;
  end
  one = quorvround(1, L, N);
  switch name
    case 'realmax'
      half_ulp = quorvmath('ldexp', one, -L * N, L, N);
      s = quorvmath('ldexp', quorvsub(one, half_ulp, L, N), 1024, L, N);
    case 'realmin'
      s = quorvmath('ldexp', one, L - 1075, L, N);
    case 'eps'
      s = quorvmath('ldexp', one, 1 - L * N, L, N);
  end
end

% Segments of mant_length L enough to hold exactly every sum and
% difference of a few numbers of (L, N) in the double range: from 2^1024
% down to the finest grid, 2^(L-1074-L*N), with 200 bits to spare for
% carries.
function W = wide_count(L, N)
  W = ceil((2300 + L * N) / L);
end

% The numbers of v(:), a real full numeric or logical array, rounded once
% to mant_length L and elem_count N; ok false where v is no such array. A
% 64-bit integer is split into halves of 32 bits, each an exact double,
% whose sum is rounded once.
function [s, ok] = number_rows(v, L, N)
  s = [];
  ok = (isnumeric(v) || islogical(v)) && isreal(v) && ~issparse(v);
  if ~ok
    return;
  end
  if isa(v, 'int64') || isa(v, 'uint64')
    lo = mod(v(:), 2^32);
    hi = (v(:) - lo) / 2^32;
    s = quorvadd(double(hi) * 2^32, double(lo), L, N, 'column');
  else
    s = quorvround(double(v(:)), L, N, 'column');
  end
end

% x as integers of class cls, as a double converts: to nearest, halves
% away from zero, saturating, NaN as 0; from the exact values, the 64-bit
% ones through the high and low 32 bits of the magnitude, each exact.
function v = to_integer(x, cls)
  [s, L, dims] = unpack(x.d);
  N = size(s, 2);
  r = quorvmath('round', s, L, N, 'column');
  if ~any(strcmp(cls, {'int64', 'uint64'}))
    v = reshape(cast(quorvround(r, L, 53, 1, 'column'), cls), [dims, 1]);
    return;
  end
  top = double(intmax(cls));  % 2^63 or 2^64, rounded up from intmax
  v = zeros(size(r, 1), 1, cls);
  low = quorvcmp(r, -top * strcmp(cls, 'int64'), L, 'column') < 0;
  v(low) = intmin(cls);
  v(quorvcmp(r, top, L, 'column') >= 0) = intmax(cls);
  in = ~low & quorvcmp(r, top, L, 'column') < 0;  % NaN in neither: 0
  a = abs(r(in, :));
  hi = quorvmath('floor', quorvmul(a, 2^-32, L, N, 'column'), L, N, 'column');
  lo = quorvsub(a, quorvmul(hi, 2^32, L, N, 'column'), L, N, 'column');
  t = sign(quorvround(r(in, :), L, 53, 1, 'column'));
  v(in) = cast(t .* quorvround(hi, L, 53, 1, 'column'), cls) * cast(2^32, cls) + ...
          cast(t .* quorvround(lo, L, 53, 1, 'column'), cls);
  v = reshape(v, [dims, 1]);
end

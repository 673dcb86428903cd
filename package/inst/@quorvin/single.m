% The nearest singles, ties to even, from the exact values: rounded to
% 53 bits by round to odd (the nearest double, moved one step toward x
% where it is even and inexact), which a conversion to single then
% rounds as the exact value would round, subnormal and overflowing
% singles too.
function v = single(x)
  [s, L, dims] = unpack(x.d);
  d = quorvround(s, L, 53, 1, 'column');
  c = quorvcmp(s, d, L, 'column');  % the sign of x - d
  u = eps(d);
  move = c ~= 0 & isfinite(d) & mod(d ./ u, 2) == 0;
  step = u;
  down = sign(c) ~= sign(d) & abs(d) >= 2^-1021 & abs(d) ./ u == 2^52;  % toward zero from 2^k
  step(down) = u(down) / 2;
  d(move) = d(move) + c(move) .* step(move);
  v = reshape(single(d), [dims, 1]);
end

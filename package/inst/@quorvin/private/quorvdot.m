% A stand-in for the quorvdot plug-in's matrix product, in M and slow:
% R = quorvdot(A, B, L, N, [m k n], 'column') is the m-by-n product of
% the m-by-k A and the k-by-n B (one number a row, column-major), each
% entry the exact dot product rounded once to (L, N). Every product is
% exact at the operands' segments together and the pairwise sums at a
% width spanning the double range, so only the last rounding rounds.
% It goes once the plug-in is built with the type.
function R = quorvdot(A, B, L, N, mkn, varargin)
  m = mkn(1);
  k = mkn(2);
  n = mkn(3);
  if m * n == 0 || k == 0
    R = zeros(m * n, N);
    return;
  end
  [i, j, p] = ndgrid(1:m, 1:n, 1:k);
  W = size(A, 2) + size(B, 2);
  S = quorvmul(A(i(:) + (p(:) - 1) * m, :), B(p(:) + (j(:) - 1) * k, :), L, W, 'column');
  wide = ceil((2300 + L * W) / L);
  while k > 1
    if mod(k, 2)
      S(end + 1:end + m * n, :) = 0;
      k = k + 1;
    end
    blocks = reshape(1:m * n * k, m * n, k);
    S = quorvadd(S(blocks(:, 1:2:end), :), S(blocks(:, 2:2:end), :), L, wide, 'column');
    k = k / 2;
  end
  R = quorvround(S, L, N, 'column');
end

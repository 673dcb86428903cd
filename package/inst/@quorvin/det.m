% det(A): the product of U's diagonal in A's LU factors with the sign of
% the row exchanges. The product is exact and rounded once (while the
% partial products stay in the double range); U's entries are rounded
% themselves, so det is close to, not always, the nearest to the exact.
function r = det(x)
  [a, L, dims] = unpack(x.d);
  n = check_square(dims, 'det');
  N = size(a, 2);
  r = x;
  [F, ~, swaps, singular] = lu_factor(a, n, L, N);
  P = [~singular, zeros(1, N - 1)];
  if ~singular
    % k factors of L*N bits have at most k*L*N; a number has at most
    % @max_number_bits@.
    for k = 1:n
      P = quorvmul(P, F((k - 1) * n + k, :), L, min(k * N, floor(@max_number_bits@ / L)));
    end
    P = quorvround(P, L, N);
  end
  if mod(swaps, 2)
    P = 0 - P;
  end
  r.d = pack(P, L, [1 1]);
end

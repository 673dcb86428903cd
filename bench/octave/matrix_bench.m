% matrix_bench(n, rounds)
%
% Seconds of quorvin's matrix methods on n-by-n matrices (200 by default)
% at 110 bits (mant_length 22, elem_count 5), in this one Octave process:
% A * B, A \ b, det(A) and inv(A), each timed with tic/toc, rounds
% interleaved (3 by default) and the fastest kept. The peer, in the same
% rounds: the product as n elementwise steps C = C + A(:, p) .* B(p, :)
% (one quorvmul and one quorvadd of n^2 rows each, every step rounded).
% A is random in (-0.5, 0.5) plus n on the diagonal, so that the solves
% converge as usual. Prints a line each, with its ratio to the peer.
function matrix_bench(n = 200, rounds = 3)
  L = 22;
  N = 5;
  rand("seed", 20270103);
  A = quorvin(rand(n) - 0.5 + n * eye(n));
  B = quorvin(rand(n) - 0.5);
  b = quorvin(rand(n, 1) - 0.5);
  a = segments(A);
  s = segments(B);
  names = {"A * B", "A \\ b", "det(A)", "inv(A)", "peer: n steps of quorvmul and quorvadd"};
  t = inf(rounds, numel(names));
  for k = 1:rounds
    tic; C = A * B; t(k, 1) = toc;
    tic; x = A \ b; t(k, 2) = toc;
    tic; d = det(A); t(k, 3) = toc;
    tic; X = inv(A); t(k, 4) = toc;
    tic; P = elementwise_product(a, s, n, L, N); t(k, 5) = toc;
  end
  best = min(t, [], 1);
  for f = 1:numel(names)
    printf("%s, %dx%d at %d bits: %.4f s, %.2f x the peer\n", names{f}, n, n, L * N, ...
           best(f), best(f) / best(end));
  end
end

% C = A * B for n-by-n rows a and s as n rank-one steps, each rounded.
function C = elementwise_product(a, s, n, L, N)
  [i, j] = ndgrid(1:n, 1:n);
  C = zeros(n * n, N);
  for p = 1:n
    C = quorvadd(C, quorvmul(a(i(:) + (p - 1) * n, :), s(p + (j(:) - 1) * n, :), L, N), L, N);
  end
end

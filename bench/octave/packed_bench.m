% packed_bench(calls, numbers, rounds)
%
% The quorvin type's kernel against its peers, in this one Octave process:
% a scalar quorvpacked('plus', a, b) at 110 bits (mant_length 22,
% elem_count 5) against quorvsum(s, t, 22, 5) and quorvadd(s, t, 22, 5) on
% the same two numbers (`calls` calls each, 20000 by default, timed as one
% loop); and quorvpacked('plus') on `numbers` elements (10^5 by default)
% against quorvadd on the same rows. Rounds interleaved (3 by default),
% the fastest kept. Prints each time and its ratio to the peer.
function packed_bench(calls = 20000, numbers = 100000, rounds = 3)
  L = 22;
  N = 5;
  rand("seed", 20270103);
  chunks = @(m) [max(floor(rand(m, 1) * 2^L), 2^(L - 1)), floor(rand(m, N - 1) * 2^L)] ...
                .* 2 .^ (-L * (0:N-1));
  pack = @(segs, dims) [segs(:); dims(:); numel(dims); N; L];
  s = chunks(1);
  t = chunks(1);
  a = pack(s, [1 1]);
  b = pack(t, [1 1]);
  S = chunks(numbers);
  T = chunks(numbers);
  A = pack(S, [numbers 1]);
  B = pack(T, [numbers 1]);

  % The first calls load the plug-ins; they are not timed.
  d = quorvpacked("plus", a, b);
  r = quorvadd(s, t, L, N);
  if (! isequal(d(1:N).', r))
    error("packed_bench: quorvpacked and quorvadd differ on one number");
  end
  r = quorvsum(s, t, L, N);
  t_one = inf(rounds, 3);
  t_many = inf(rounds, 2);
  for k = 1:rounds
    tic; for i = 1:calls, d = quorvpacked("plus", a, b); end; t_one(k, 1) = toc;
    tic; for i = 1:calls, r = quorvsum(s, t, L, N); end; t_one(k, 2) = toc;
    tic; for i = 1:calls, r = quorvadd(s, t, L, N); end; t_one(k, 3) = toc;
    tic; D = quorvpacked("plus", A, B); t_many(k, 1) = toc;
    tic; R = quorvadd(S, T, L, N); t_many(k, 2) = toc;
  end
  if (! isequal(reshape(D(1:numbers * N), numbers, N), R))
    error("packed_bench: quorvpacked and quorvadd differ on %d numbers", numbers);
  end
  one = min(t_one, [], 1) / calls * 1e6;
  many = min(t_many, [], 1);
  printf("one number, %d calls: quorvpacked('plus') %.2f us, quorvsum %.2f us, quorvadd %.2f us\n", ...
         calls, one);
  printf("  quorvpacked / quorvsum %.2f, quorvpacked / quorvadd %.2f\n", ...
         one(1) / one(2), one(1) / one(3));
  printf("%d numbers: quorvpacked('plus') %.4f s, quorvadd %.4f s, ratio %.3f\n", ...
         numbers, many, many(1) / many(2));
end

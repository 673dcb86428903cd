% math_bench(numbers, rounds)
%
% Seconds of one quorvmath call on `numbers` random numbers (10^5 by
% default) at 110 bits (mant_length 22, elem_count 5), for exp, log and
% sin, in this one Octave process: each call timed with tic/toc, rounds
% interleaved (3 by default) and the fastest kept. Prints a line a function:
% its seconds per call and nanoseconds per number. The numbers are rows of
% five 22-bit chunks, the first with its top bit set, at scales 2^-2 to 2^2
% (positive for log).
function math_bench(numbers = 100000, rounds = 3)
  L = 22;
  N = 5;
  rand("seed", 20270103);
  chunks = floor(rand(numbers, N) * 2^L);
  chunks(:, 1) = max(chunks(:, 1), 2^(L - 1));
  scale = 2 .^ floor(rand(numbers, 1) * 5 - 2);
  X = chunks .* scale * 2^-L;  % segments at one scale: row i is sum X(i,k) 2^(-L (k-1))
  sign = 1 - 2 * (rand(numbers, 1) < 0.5);
  inputs = {X .* sign, X, X .* sign};
  names = {"exp", "log", "sin"};

  % The first call loads the plug-in; it is not timed.
  R = quorvmath("exp", inputs{1}(1, :), L, N);
  t = inf(rounds, numel(names));
  for k = 1:rounds
    for f = 1:numel(names)
      tic;
      R = quorvmath(names{f}, inputs{f}, L, N);
      t(k, f) = toc;
      if (! isequal(size(R), [numbers N]))
        error("math_bench: quorvmath('%s') returned %s", names{f}, mat2str(size(R)));
      end
    end
  end
  best = min(t, [], 1);
  for f = 1:numel(names)
    printf("quorvmath('%s', X, %d, %d), %d numbers: %.4f s per call, %.0f ns per number\n", ...
           names{f}, L, N, numbers, best(f), best(f) / numbers * 1e9);
  end
end

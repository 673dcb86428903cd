% functions_bench(calls, side, rounds)
%
% The quorvin type's functions against the plug-in calls they make, in
% this one Octave process, at 110 bits (mant_length 22, elem_count 5):
% exp and x .^ 2.5 of one number (`calls` calls each, 2000 by default)
% against quorvmath on its segments; sum, cumsum, max, sort and diff of a
% side-by-side matrix (`side` 300 by default) against quorvdot's sums,
% quorvdot's cumulative sums, and the builtins on the double matrix of the
% leading segments. Rounds interleaved (3 by default), the fastest kept.
% Prints each time and its ratio to the peer.
function functions_bench(calls = 2000, side = 300, rounds = 3)
  rand("seed", 20270103);
  x = quorvin(1) ./ 3;
  s = segments(x);
  A = quorvin(rand(side)) ./ 3;
  S = segments(A);
  D = reshape(S(:, 1), side, side);
  t = inf(rounds, 14);
  for k = 1:rounds
    tic; for i = 1:calls, y = exp(x); end; t(k, 1) = toc / calls;
    tic; for i = 1:calls, r = quorvmath("exp", s, 22, 5, "column"); end; t(k, 2) = toc / calls;
    tic; for i = 1:calls, y = x .^ 2.5; end; t(k, 3) = toc / calls;
    tic; for i = 1:calls, r = quorvmath("pow", s, 2.5, 22, 5, "column"); end; t(k, 4) = toc / calls;
    tic; y = sum(A); t(k, 5) = toc;
    tic; r = quorvdot(ones(side, 1), S, 22, 5, [1 side side], "column"); t(k, 6) = toc;
    tic; y = cumsum(A); t(k, 7) = toc;
    tic; r = quorvdot(S, 22, 5, "cumsum", [side side], "column"); t(k, 8) = toc;
    tic; y = max(A); t(k, 9) = toc;
    tic; r = max(D); t(k, 10) = toc;
    tic; y = sort(A); t(k, 11) = toc;
    tic; r = sort(D); t(k, 12) = toc;
    tic; y = diff(A); t(k, 13) = toc;
    tic; r = quorvsub(S(2:end, :), S(1:end - 1, :), 22, 5); t(k, 14) = toc;
  end
  t = min(t, [], 1);
  names = {"exp(x) / quorvmath('exp')", "x .^ 2.5 / quorvmath('pow')", ...
           "sum / quorvdot", "cumsum / quorvdot('cumsum')", "max / max of doubles", ...
           "sort / sort of doubles", "diff / quorvsub"};
  for k = 1:numel(names)
    printf("%-30s %10.2f us %10.2f us  ratio %.2f\n", names{k}, t(2 * k - 1) * 1e6, ...
           t(2 * k) * 1e6, t(2 * k - 1) / t(2 * k));
  end
end

% loop_bench(iterations, rounds, out_file)
%
% Seconds per iteration of a for loop alone, of c = a + b on doubles, of a
% call of the empty MEX file, of one that makes only quorvsum's argument
% checks, of a quorvsum call, of quorvadd per row of 10^5 rows, and of the
% quorvin type's x + y, on scalars and per element of 10^5, in this one
% Octave process: each timed with tic/toc over `iterations` iterations (a
% tenth of them for the scalar quorvin sum, which takes some ten times as
% long), rounds interleaved so that a drift of the machine reaches all
% alike, and the fastest round kept (a busy machine only ever adds time).
% Writes "key value" lines to out_file.
function loop_bench(iterations, rounds, out_file)
  [a, b] = bench_operands();

  % The first calls load the MEX files; they are not timed.
  r = quorvsum(a, b);
  if (! isequal(size(r), [1 10]))
    error("loop_bench: quorvsum returned %s", mat2str(size(r)));
  end
  r = empty_mex(a, b);
  r = checks_mex(a, b);

  % quorvadd on many rows at once, timed per row.
  rows = 100000;
  A = repmat(a, rows, 1);
  B = repmat(b, rows, 1);
  R = quorvadd(A, B, 22, 5);

  % The same numbers as quorvin values: scalars, and columns of 10^5.
  x = quorvin.from_segments(a, 22);
  y = quorvin.from_segments(b, 22);
  X = quorvin.from_segments(A, 22);
  Y = quorvin.from_segments(B, 22);
  z = x + y;
  if (! isequal(segments(X + Y), R))
    error("loop_bench: quorvin's X + Y differs from quorvadd's");
  end
  scalar_iterations = max(1, round(iterations / 10));

  t = zeros(rounds, 8);
  for k = 1:rounds
    tic; for i = 1:iterations, end; t(k, 1) = toc;
    tic; for i = 1:iterations, c = a + b; end; t(k, 2) = toc;
    tic; for i = 1:iterations, r = empty_mex(a, b); end; t(k, 3) = toc;
    tic; for i = 1:iterations, r = quorvsum(a, b); end; t(k, 4) = toc;
    tic; for i = 1:iterations, r = checks_mex(a, b); end; t(k, 5) = toc;
    tic; R = quorvadd(A, B, 22, 5); t(k, 6) = toc * iterations / rows;
    tic; for i = 1:scalar_iterations, z = x + y; end; t(k, 7) = toc * iterations / scalar_iterations;
    tic; Z = X + Y; t(k, 8) = toc * iterations / rows;
  end
  per = min(t, [], 1) / iterations;

  fid = fopen(out_file, "w");
  if (fid < 0)
    error("loop_bench: cannot write %s", out_file);
  end
  fprintf(fid, "version Octave %s\n", version());
  fprintf(fid, "iterations %d\nrounds %d\n", iterations, rounds);
  keys = {"loop", "plus", "empty_mex", "quorvsum", "checks_mex", "quorvadd_row", ...
          "quorvin_plus", "quorvin_plus_row"};
  for j = 1:numel(keys)
    fprintf(fid, "%s %.9e\n", keys{j}, per(j));
  end
  fclose(fid);
end

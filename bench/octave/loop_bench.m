% loop_bench(iterations, rounds, out_file)
%
% Seconds per iteration of a for loop alone, of c = a + b on doubles, of a
% call of the empty MEX file, of one that makes only quorvsum's argument
% checks, and of a quorvsum call, in this one Octave
% process: each timed with tic/toc over `iterations` iterations, rounds
% interleaved so that a drift of the machine reaches all five alike, and
% the fastest round kept (a busy machine only ever adds time). Writes "key
% value" lines to out_file.
function loop_bench(iterations, rounds, out_file)
  [a, b] = bench_operands();

  % The first calls load the MEX files; they are not timed.
  r = quorvsum(a, b);
  if (! isequal(size(r), [1 10]))
    error("loop_bench: quorvsum returned %s", mat2str(size(r)));
  end
  r = empty_mex(a, b);
  r = checks_mex(a, b);

  t = zeros(rounds, 5);
  for k = 1:rounds
    tic; for i = 1:iterations, end; t(k, 1) = toc;
    tic; for i = 1:iterations, c = a + b; end; t(k, 2) = toc;
    tic; for i = 1:iterations, r = empty_mex(a, b); end; t(k, 3) = toc;
    tic; for i = 1:iterations, r = quorvsum(a, b); end; t(k, 4) = toc;
    tic; for i = 1:iterations, r = checks_mex(a, b); end; t(k, 5) = toc;
  end
  per = min(t, [], 1) / iterations;

  fid = fopen(out_file, "w");
  if (fid < 0)
    error("loop_bench: cannot write %s", out_file);
  end
  fprintf(fid, "version Octave %s\n", version());
  fprintf(fid, "iterations %d\nrounds %d\n", iterations, rounds);
  keys = {"loop", "plus", "empty_mex", "quorvsum", "checks_mex"};
  for j = 1:5
    fprintf(fid, "%s %.9e\n", keys{j}, per(j));
  end
  fclose(fid);
end

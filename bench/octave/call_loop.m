% call_loop(name, n)
%
% n calls r = name(a, b) of a MEX file on the benchmark operands, after one
% call that loads it: the loop that bench/callgrind.sh profiles.
function call_loop(name, n)
  [a, b] = bench_operands();
  f = str2func(name);
  r = f(a, b);
  for i = 1:n
    r = f(a, b);
  end
end

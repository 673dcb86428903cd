% soak(total): makes total quorvsum calls in this Octave process, cycling
% through soak_cases(), and checks each against the first call of its case
% (outputs bit for bit, trace byte for byte, error text). Resident memory
% (VmRSS) is read at call 10,000 and at the end; it must not grow by 1 MiB
% or more between the two. Prints the figures; any failure is an error.
function soak(total)
  cases = soak_cases();
  first = cell(size(cases));
  warmup = min(10000, total);
  tic;
  for i = 1:total
    k = 1 + mod(i - 1, numel(cases));
    got = one_call(cases{k}, k);
    if isempty(first{k})
      first{k} = got;
    elseif !isequal(got, first{k})
      error("soak: call %d (case %d, %s) ended otherwise than its first call", i, k, cases{k}.kind);
    end
    if i == warmup
      start_kib = resident_kib();
      start_time = toc;
    end
  end
  end_kib = resident_kib();
  seconds = toc - start_time;
  [msg, id] = lastwarn();
  if !isempty(msg)
    error("soak: quorvsum warned: %s (%s)", msg, id);
  end
  growth = end_kib - start_kib;
  printf("soak: %d calls of %d cases, %.1f s from call %d on (%.0f calls/s)\n",
         total, numel(cases), seconds, warmup, (total - warmup) / max(seconds, eps));
  printf("soak: VmRSS %d KiB at call %d, %d KiB at call %d: %+d KiB\n",
         start_kib, warmup, end_kib, total, growth);
  if growth >= 1024
    error("soak: VmRSS grew by %d KiB (limit: less than 1024)", growth);
  end
end

% What a call gave: its outputs as bit patterns, its trace and its error.
function got = one_call(c, k)
  args = c.args;
  got = struct("outs", {{}}, "trace", "", "error", "");
  try
    switch c.kind
      case "ok"
        outs = cell(1, c.nout);
        [outs{:}] = quorvsum(args{:});
        got.outs = check_outputs(outs, c.nout);
      case "trace"
        outs = cell(1, c.nout);
        got.trace = evalc("[outs{:}] = quorvsum(args{:});");
        got.outs = check_outputs(outs, c.nout);
      case "ans"
        got.trace = evalc("quorvsum(args{:});");
        got.outs = check_outputs({ans}, 1);
      case "error"
        outs = cell(1, c.nout);
        if c.nout == 0
          quorvsum(args{:});
        else
          [outs{:}] = quorvsum(args{:});
        end
    end
  catch err
    got.error = err.message;
  end
  if strcmp(c.kind, "error")
    if !strcmp(got.error, ["quorvsum: " c.message])
      error("soak: case %d: expected the error '%s', got '%s'", k, c.message, got.error);
    end
  elseif !isempty(got.error)
    error("soak: case %d (%s) failed: %s", k, c.kind, got.error);
  end
end

% Output 1 a 1-by-k real double, output 2 (when asked for) equal to k.
function bits = check_outputs(outs, nout)
  r = outs{1};
  if !isa(r, "double") || !isreal(r) || issparse(r) || rows(r) != 1 || ndims(r) != 2
    error("soak: output 1 is not a real double row");
  end
  if nout == 2 && !isequal(outs{2}, columns(r))
    error("soak: output 2 is not the number of segments");
  end
  bits = cellfun(@(x) typecast(x(:).', "uint64"), outs, "UniformOutput", false);
end

function kib = resident_kib()
  status = fileread("/proc/self/status");
  kib = str2double(regexp(status, 'VmRSS:\s*(\d+)', "tokens", "once"){1});
end

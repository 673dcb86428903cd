% octave_leaks(): memory over many calls of the two kinds that once grew
% Octave 7.3 for every call, each measured after a warm-up pass:
%   - inputs whose data Octave builds at the first mxGetPr (ranges, complex
%     arrays), when their dimensions were asked for first: 16 bytes a call;
%   - traced calls, whose blocks Octave had to free itself: about 130 bytes.
% Either kind over 10,000 calls must grow VmRSS by less than 256 KiB.
function octave_leaks()
  a5 = [1.5 0.25 0 0 0];
  b5 = [0.75 0 0 0 0];
  built = {
    @() quorvsum(1:5, b5)
    @() quorvsum(a5, 5:-1:1)
    @() quorvsum(a5, complex(b5, ones(1, 5)))
    @() quorvsum(a5, b5, complex(22, -7))
    @() quorvsum(a5, b5, 22:23, 5:6, 0:1)
  };
  traced = {
    @() swallowed(a5, b5, 22, 5, 1)
    @() swallowed(a5, b5, 22, 5, 2)
    @() swallowed(a5, b5, 22, 5, 3)
    @() swallowed(a5, b5, 22, 5, 4)
    @() swallowed([1 NaN -0.5], [0.25 -Inf 0], 22, 3, 3)
  };
  failed = measure("ranges and complex inputs", built, 10000);
  failed = measure("traced calls", traced, 10000) || failed;
  if failed
    error("octave_leaks: memory grew");
  end
end

function failed = measure(what, calls, total)
  for pass = 1:2
    before = resident_kib();
    for i = 1:total
      x = calls{1 + mod(i - 1, numel(calls))}();
    end
    growth = resident_kib() - before;
  end
  printf("%s: VmRSS %+d KiB over %d calls\n", what, growth, total);
  failed = growth >= 256;
end

% The call with its trace taken by evalc instead of printed.
function r = swallowed(varargin)
  evalc("r = quorvsum(varargin{:});");
end

function kib = resident_kib()
  status = fileread("/proc/self/status");
  kib = str2double(regexp(status, 'VmRSS:\s*(\d+)', "tokens", "once"){1});
end

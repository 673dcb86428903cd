% Output 1 is made with mxCreateDoubleMatrix, its zeros released with
% mxFree and the normalizer's mxCalloc block attached with mxSetPr. In
% Octave that must neither warn, nor leave r pointing at memory Octave frees
% when the call ends, nor leak a block per call. quorv2str and str2quorv
% keep their big numbers and texts in mxCalloc blocks too, and an error ends
% a call while it holds some: neither their calls nor their refused calls
% may leave a block behind; nor may quorvmath's.
1;

function kib = resident_kib()
  status = fileread("/proc/self/status");
  kib = str2double(regexp(status, 'VmRSS:\s*(\d+)', "tokens", "once"){1});
end

% Calls f, which must fail with a message holding text.
function expect_refused(f, text)
  try
    f();
  catch err
    if isempty(strfind(err.message, text))
      rethrow(err);
    end
    return;
  end
  error("a call that should fail with \"%s\" passed", text);
end

% 50 segments, so that a block kept per call would add up to megabytes.
a = [1.5 0.25 zeros(1, 48)];
b = [0.75 zeros(1, 49)];
expected = [2.25 0.25 zeros(1, 98)];

lastwarn("");
kept = quorvsum(a, b, 22, 50);
kept_copy = kept + 0;

% The first pass loads what the loop uses (isequal is an m-file) and lets
% the allocator settle; the second is measured.
for pass = 1:2
  before = resident_kib();
  for i = 1:10000
    [r, n] = quorvsum(a, b, 22, 50, 0);
    if !isequal(r, expected) || n != 100
      error("call %d gave %s", i, mat2str(r));
    end
  end
end
after = resident_kib();

% Each a few thousand digits long, and half of the calls refused after the
% text has been read or the digits worked out.
long_text = ["0." repmat("1234567890", 1, 300) "e-5"];
for pass = 1:2
  text_before = resident_kib();
  for i = 1:2000
    q = str2quorv(long_text, 53, 20);
    s = quorv2str(q, 53);
    if !strncmp(s, "0.0000012345678901234567890", 27)
      error("call %d gave %s", i, s(1:min(end, 40)));
    end
    expect_refused(@() str2quorv([long_text "x"], 53, 20), "is not a decimal number");
    expect_refused(@() quorv2str([1 1], 1073741823), "pass digits for a rounded form");
  end
end
text_after = resident_kib();

% quorvmath's E where it has no slot is an mxCalloc block it frees, and K
% a range, whose data Octave makes at the first mxGetPr; refused calls
% quote the name.
x = [1.5 0.25 zeros(1, 48)];
for pass = 1:2
  math_before = resident_kib();
  for i = 1:2000
    r = quorvmath("frexp", x, 22, 10);
    [r, e] = quorvmath("frexp", [x; x], 22, 10);
    if !isequal(size(r), [2 10]) || !isequal(size(e), [2 1])
      error("call %d gave %s and %s", i, mat2str(size(r)), mat2str(size(e)));
    end
    r = quorvmath("ldexp", [x; x; x], 1:3, 22, 10);
    expect_refused(@() quorvmath("nosuch", x, 22, 10), "is not a function of quorvmath");
    expect_refused(@() quorvmath("pown", x, 1:2, 22, 10), "K must have one element");
  end
end
math_after = resident_kib();

[msg, id] = lastwarn();
if !isempty(msg)
  error("quorvsum warned: %s (%s)", msg, id);
end
% Freed blocks would be reused by the later calls and overwrite r.
if !isequal(kept, expected) || !isequal(kept, kept_copy)
  error("the first result changed to %s", mat2str(kept));
end
growth = after - before;
printf("memory: VmRSS %d -> %d KiB over 10000 calls\n", before, after);
if growth > 2048
  error("VmRSS grew by %d KiB over 10000 calls", growth);
end
text_growth = text_after - text_before;
printf("memory: VmRSS %d -> %d KiB over 2000 rounds of quorv2str and str2quorv\n", ...
       text_before, text_after);
if text_growth > 2048
  error("VmRSS grew by %d KiB over 2000 rounds of quorv2str and str2quorv", text_growth);
end
math_growth = math_after - math_before;
printf("memory: VmRSS %d -> %d KiB over 2000 rounds of quorvmath\n", math_before, math_after);
if math_growth > 2048
  error("VmRSS grew by %d KiB over 2000 rounds of quorvmath", math_growth);
end

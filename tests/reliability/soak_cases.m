% cases = soak_cases(): the calls the Octave soak cycles through, each a
% struct with
%   kind     "ok" (outputs checked), "trace" (outputs and trace checked,
%            the trace swallowed by evalc), "ans" (no outputs: full trace
%            and ans) or "error" (the call must fail with message)
%   nout     outputs requested
%   args     the inputs
%   message  for "error": the plug-in's message
% They cover every trace level, every argument error, and classes the
% stand-in host has not got (cell, struct, function handle, bool, ranges).
function cases = soak_cases()
  a5 = [1.5 0.25 0 0 0];
  b5 = [0.75 0 0 0 0];
  cases = {};

  ok = @(nout, varargin) struct("kind", "ok", "nout", nout, "args", {varargin}, "message", "");
  cases(end+1:end+20) = {
    ok(1, a5, b5)
    ok(2, a5, b5, 22, 5, 0)
    ok(2, a5.', b5, 22, 5, 0)
    ok(2, [1 0 0 0 0], [2^-154 0 0 0 0], 22, 5, 0)
    ok(2, zeros(1, 5), [1 2 0 0 0], 22, 5, 0)
    ok(1, [1 2 3 4 5], -[1 2 3 4 5], 22, 5, 0)
    ok(2, [1 NaN -0.5], [0.25 -Inf 0], 22, 3, 0)
    ok(1, [-1 NaN], [-0.5 0], 22, 2, 0)
    ok(1, [1e200 0 0 0 0], [1e-200 0 0 0 0], 22, 5, 0)
    ok(2, [1e308 0], [4.9e-324 0], 1, 2, 0)
    ok(1, [4.9e-324 * 3 0], [4.9e-324 0], 22, 2, 0)
    ok(1, a5, complex(b5, ones(1, 5)))
    ok(1, a5, [b5.' [7; 7; 7; 7; 7]])
    ok(2, zeros(0, 1), "abc", 22, 0, 0)
    ok(2, [1.5 0.25 zeros(1, 48)], [0.75 zeros(1, 49)], 22, 50, 0)
    ok(2, [1 0 0], [2^-40 0 0], 1, 3, 0)
    ok(2, [1 0], [1 0], 1073741823, 2, 0)
    ok(2, [1 2 3], [4 5 6], 10.9, 3.99, -2.5)
    ok(1, 1:5, 5:-1:1, complex(22, -7), [5 0 -1], NaN)
    ok(2, [1; 0; 0; 0; 0], [0.75; 0; 0; 0; 0], 22, 5, 0)
  };

  trace = @(nout, varargin) struct("kind", "trace", "nout", nout, "args", {varargin}, "message", "");
  cases(end+1:end+8) = {
    trace(1, a5, b5, 22, 5, 1)
    trace(2, a5, b5, 22, 5, 2)
    trace(2, a5, b5, 22, 5, 3)
    trace(1, a5, b5, 22, 5, 4)
    trace(2, [1 NaN -0.5], [0.25 -Inf 0], 22, 3, 3)
    trace(1, [1 0 0], [2^-40 0 0], 1, 3, 2)
    trace(1, [1 2 3 4 5], -[1 2 3 4 5], 22, 5, 1)
    trace(2, zeros(0, 1), [], 22, 0, 3)
  };
  cases(end+1) = struct("kind", "ans", "nout", 0, "args", {{a5, b5, 22, 5, 0}}, "message", "");
  cases(end+1) = struct("kind", "ans", "nout", 0, "args", {{[3 0.75], [0.75 3], 4, 2}}, "message", "");

  usage = ["Must be 2,3,4 or 5 argument. \n\t 1--> one ot the Quorvin array\n\t 2--> the other " ...
           "Quorvin array\n\t optional 3--> the numbers of the mantissa (degault is 22)\n\t optional " ...
           "4--> the number of the elemnets in the Quorvins. (default value is 5)\n\t optional 5--> " ...
           "display"];
  operand = "Input[0] must be a Quorvin format number";
  short_b = "Input[1] must be a full double array of at least elem_count elements";
  mant_range = "Input[2] (mant_length) must be a whole number from 1 to 1073741823";
  setting = @(k, name) sprintf("Input[%d] (%s) must be a non-empty full double array", k, name);
  fails = @(nout, message, varargin) struct("kind", "error", "nout", nout, "args", {varargin}, "message", message);
  cases(end+1:end+26) = {
    fails(3, "Two or one output argument required or none to just display", a5, b5)
    fails(1, usage, a5)
    fails(0, usage, 1, 2, 3, 4, 5, 6)
    fails(1, setting(2, "mant_length"), a5, b5, [])
    fails(1, setting(2, "mant_length"), a5, b5, sparse(22))
    fails(1, setting(2, "mant_length"), a5, b5, int32(22))
    fails(1, setting(3, "elem_count"), a5, b5, 22, "5")
    fails(1, setting(4, "display"), a5, b5, 22, 5, {1})
    fails(1, setting(4, "display"), a5, b5, 22, 5, struct("d", 1))
    fails(1, setting(4, "display"), a5, b5, 22, 5, true)
    fails(1, operand, zeros(2, 5), b5)
    fails(1, operand, zeros(1, 1, 5), b5)
    fails(1, operand, single(a5), b5)
    fails(1, operand, complex(a5, [0 0 0 0 1]), b5)
    fails(1, operand, {1, 0, 0, 0, 0}, b5)
    fails(1, operand, @sin, b5)
    fails(1, operand, [], [], 22, -1)
    fails(1, "Input[0] must be a full array, not a sparse one", sparse(a5), b5)
    fails(1, operand, logical(a5), b5)
    fails(1, short_b, [1 0 0 0 0], [0.75 0 0])
    fails(1, short_b, [1 0 0 0 0], sparse(b5))
    fails(1, short_b, [1 0 0 0 0], int8([1 2 3 4 5]))
    fails(1, short_b, [1 0 0 0 0], {1, 2, 3, 4, 5})
    fails(1, mant_range, [1 0 0 0 0], b5, 0)
    fails(1, mant_range, [1 0 0 0 0], b5, NaN)
    fails(1, mant_range, [1 0 0 0 0], b5, 1073741824)
  };
end

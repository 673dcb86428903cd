% QUORVSTAGES  The stages of quorvsum's sum of two Quorvin numbers.
%
%   [A, B, RAW, R] = quorvstages(a, b)
%   [A, B, RAW, R] = quorvstages(a, b, mant_length, elem_count)
%
%   Makes the very sum quorvsum(a, b, mant_length, elem_count, 0) makes,
%   silently, and returns the stages it passes through: the operands as
%   the sum reads them, the raw sum (the operands aligned by their leading
%   exponents and added segment by segment, before normalization) and the
%   normalized result, bit for bit quorvsum's first output. quorvshow
%   draws them.
%
%   Inputs (as quorvsum reads them)
%     a            real double 1-by-N or N-by-1 vector, N = elem_count.
%     b            double array of at least N elements; its first N
%                  elements in storage (column) order are used.
%     mant_length  L, bits per segment, 1 to @max_mant_length@ (default 22).
%     elem_count   N, the number of segments (default 5).
%
%   Outputs
%     A, B  the operands' N segments, each a 1-by-N row.
%     RAW   the raw sum, a 1-by-len row: len is N when a or b is zero, 2N-1
%           when a and b overlap, and N+q when their leading segments lie
%           q >= N segments apart. Its segments may hold up to 2L bits
%           each, and carry signs of their own.
%     R     the normalized sum, 1-by-(len+1): quorvsum's output r.
%   Only the outputs asked for are made; with none, A is left in ans.
%
%   Errors (checked in this order; Octave shows each after "quorvstages: ")
%     Fewer than two or more than four inputs, or more than four outputs:
%       Usage: [A, B, RAW, R] = quorvstages(a, b [, mant_length [, elem_count]])
%     Otherwise those of quorvsum, in its order (help quorvsum):
%       Input[2] (mant_length) must be a non-empty full double array
%       Input[3] (elem_count) must be a non-empty full double array
%       Input[0] must be a Quorvin format number
%       Input[0] must be a full array, not a sparse one
%       Input[3] (elem_count) must be at most @max_elem_count@
%       Input[1] must be a full double array of at least elem_count elements
%       Input[2] (mant_length) must be a whole number from 1 to @max_mant_length@
%
%   Example
%     [A, B, RAW, R] = quorvstages([1.5 0.25], [0.75 0], 4, 2)
%                              % RAW = [2.25 0.25 0], R = [2.25 0.25 0 0]
%
%   See also quorvsum, quorvshow.
%
%   quorvstages @QUORVSUM_VERSION@, MIT License.

% The Quick start's sum: the operands as given, the raw sum segment by
% segment (1.5 + 0.75, 0.25 + 0, and the empty third segment), and the
% result as quorvsum gives it.
%!test
%! [A, B, RAW, R] = quorvstages ([1.5 0.25], [0.75 0], 4, 2);
%! assert (A, [1.5 0.25]);
%! assert (B, [0.75 0]);
%! assert (RAW, [2.25 0.25 0]);
%! assert (num2hex (R), num2hex (quorvsum ([1.5 0.25], [0.75 0], 4, 2)));

% R is quorvsum's output bit for bit, on every shape of raw sum: an operand
% zero, overlapping operands with carries and signs to resolve, operands
% apart, a NaN, an overflow, and the raw sum past the double range.
%!test
%! calls = {{[1 2 3 4 5], [-1 -2 -3 -4 -5], 22, 5}, ...
%!          {[1 -0.25 0], [-0.5 0.125 3], 22, 3}, ...
%!          {[0 0 0 0 0], [1 2 0 0 0], 22, 5}, ...
%!          {[1 0 0], [2^-40 0 0], 1, 3}, ...
%!          {[1 NaN -0.5], [0.25 0 0], 22, 3}, ...
%!          {[1e308 1e308], [1e308 -1e308], 22, 2}, ...
%!          {[1 0.75 -0.5 0.25], [-1 hex2num("0010000000000001") 0 0], 600, 4}, ...
%!          {[3 0.75], [0.75 3], 4, 2}};
%! for i = 1:numel (calls)
%!   c = calls{i};
%!   [~, ~, RAW, R] = quorvstages (c{:});
%!   r = quorvsum (c{:}, 0);
%!   assert (num2hex (R), num2hex (r));
%!   assert (numel (RAW), numel (r) - 1);
%! end

% The raw sum by hand: apart operands keep their segments, the smaller one
% q segments on (its segments scaled by 2^(q*L) to keep their value);
% overlapping ones add segment by segment, signs and all.
%!test
%! [~, ~, RAW] = quorvstages ([1 0.5 0], [2^-40 0 0], 1, 3);
%! assert (RAW, [1 0.5 0 zeros(1, 37) 1 0 0]);
%! [~, ~, RAW] = quorvstages ([1 -0.25 0], [-0.5 0.125 3], 22, 3);
%! assert (RAW, [0.5 -0.125 3 0 0]);
%! [A, B, RAW, R] = quorvstages (zeros (0, 1), [], 22, 0);
%! assert ({A, B, RAW, R}, {zeros(1, 0), zeros(1, 0), zeros(1, 0), 0});

% Defaults, a column a, a longer b read in storage order, and ans.
%!test
%! [A, B, RAW, R] = quorvstages ([1.5; 0.25; 0; 0; 0], [0.75; 0; 0; 0; 0; 7; 7]);
%! assert (A, [1.5 0.25 0 0 0]);
%! assert (B, [0.75 0 0 0 0]);
%! assert (R, quorvsum ([1.5 0.25 0 0 0], [0.75 0 0 0 0]));
%! assert (isempty (evalc ("quorvstages ([1.5 0.25], [0.75 0], 4, 2);")));

%!error <Usage: \[A, B, RAW, R\] = quorvstages> quorvstages ([1 0 0 0 0])
%!error <Usage: \[A, B, RAW, R\] = quorvstages> quorvstages (1, 2, 3, 4, 5)
%!error <Usage: \[A, B, RAW, R\] = quorvstages> [a, b, c, d, e] = quorvstages (1, 2, 22, 1)
%!error <Input\[0\] must be a Quorvin format number> quorvstages (zeros (2, 5), zeros (1, 5))
%!error <Input\[1\] must be a full double array of at least elem_count elements> quorvstages ([1 0 0 0 0], [1 0 0])
%!error <Input\[2\] \(mant_length\) must be a whole number from 1 to> quorvstages ([1 0], [1 0], 0, 2)
%!error <Input\[3\] \(elem_count\) must be a non-empty full double array> quorvstages ([1 0], [1 0], 22, [])

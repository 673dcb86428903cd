% QUORVSUM  Normalized sum of two Quorvin numbers.
%
%   r = quorvsum(a, b)
%   r = quorvsum(a, b, mant_length, elem_count, display)
%   [r, n] = quorvsum(...)
%   quorvsum(...)
%
%   A Quorvin number is a vector of doubles, segment 0 first, whose value is
%   segment(1) + segment(2)*2^-L + segment(3)*2^-2L + ..., L = mant_length.
%   quorvsum aligns a and b by the exponents of their first segments, adds
%   them segment by segment and returns the sum in normal form, one segment
%   longer than the raw sum.
%
%   Called with no output, quorvsum prints the full trace (level 4, whatever
%   display says) and leaves the sum in ans.
%
%   Inputs
%     a            real double 1-by-N or N-by-1 vector, N = elem_count.
%     b            double array of at least N elements; its first N
%                  elements in storage (column) order are used, whatever
%                  its shape.
%     mant_length  bits per segment, 1 to @max_mant_length@ (default 22).
%     elem_count   N, the number of segments (default 5).
%     display      trace level (default 0).
%   The last three may be given in order from the left; a setting is the
%   first element of a non-empty full double array, truncated toward zero.
%   NaN, and values outside the int range, read as -2147483648.
%
%   Outputs
%     r  the normalized sum, a 1-by-(len+1) double row, len being the
%        length of the raw sum: r has N+1 segments when a or b is zero,
%        2N when a and b overlap, and N+q+1 when their leading segments
%        lie q >= N segments apart.
%     n  numel(r), as a double scalar.
%   A raw sum with an infinity or a NaN gives [q 0 ... 0]: q its first NaN,
%   the NaN of Inf - Inf, or its infinity. A sum beyond the largest double
%   gives [Inf 0 ... 0] or [-Inf 0 ... 0]. Where a finite raw sum's segments
%   lie so far from normal form that a stage would scale one past the
%   doubles, r is, for mant_length up to 53, the raw sum's exact value
%   rounded once to mant_length*(len+1) bits, as str2quorv writes numbers.
%
%   Display levels
%     0 or below  silent.
%     1           banners ("first:", "second:", "after raw addition:",
%                 "normalizing:", "after normalization:"), the bit-row
%                 pictures of the segment mantissas and the normalization
%                 trace.
%     2           adds the mantissa and exponent lists, the sign line and
%                 every step of the carry propagation.
%     3 and above adds the trace of the raw addition itself.
%   The stages' own lines are mostly Hungarian (with a few English ones, such
%   as "first:" and "Sign recognised:"): the Octave build, and the MATLAB
%   builds outside Windows, print them as UTF-8; the Windows builds as
%   Windows-1250 bytes.
%
%   Errors (checked in this order; Octave shows each after "quorvsum: ")
%     More than two outputs:
%       Two or one output argument required or none to just display
%     Fewer than two or more than five inputs (the first line ends in a
%     space; each further line is a tab, a space and the item):
%       Must be 2,3,4 or 5 argument.
%         1--> one ot the Quorvin array
%         2--> the other Quorvin array
%         optional 3--> the numbers of the mantissa (degault is 22)
%         optional 4--> the number of the elemnets in the Quorvins. (default value is 5)
%         optional 5--> display
%     A setting that is not a non-empty full double array:
%       Input[2] (mant_length) must be a non-empty full double array
%       Input[3] (elem_count) must be a non-empty full double array
%       Input[4] (display) must be a non-empty full double array
%     a not a real double 2-D vector of elem_count elements (or elem_count
%     negative):
%       Input[0] must be a Quorvin format number
%     a sparse:
%       Input[0] must be a full array, not a sparse one
%     elem_count too large:
%       Input[3] (elem_count) must be at most @max_elem_count@
%     b not double, sparse or too short (not checked when elem_count is 0):
%       Input[1] must be a full double array of at least elem_count elements
%     mant_length out of range:
%       Input[2] (mant_length) must be a whole number from 1 to @max_mant_length@
%
%   Builds
%     The GNU Octave build (quorvsum.mex) uses the current normalizer with
%     IEEE comparisons of NaN, like the 32-bit .mexw32 build.
%
%   Example
%     [r, n] = quorvsum([1.5 0.25 0 0 0], [0.75 0 0 0 0])
%
%   quorvsum @QUORVSUM_VERSION@, MIT License.

% The sum of the README's example, to the bit.
%!test
%! [r, n] = quorvsum ([1.5 0.25], [0.75 0], 4, 2);
%! assert (num2hex (r), ["4002000000000000"; "3fd0000000000000"; ...
%!                       "0000000000000000"; "0000000000000000"]);
%! assert (n, 4);

% Output shapes: N+1 segments when an operand is zero, 2N when the operands
% overlap, N+q+1 when their leading segments lie q >= N segments apart; a
% column operand gives a row all the same.
%!test
%! assert (size (quorvsum ([0 0 0], [1 0 0], 22, 3)), [1 4]);
%! assert (size (quorvsum ([1; 0; 0], [1 0 0], 22, 3)), [1 6]);
%! [r, n] = quorvsum ([1 0 0], [2^-40 0 0], 1, 3);
%! assert (size (r), [1 44]);
%! assert (n, 44);
%! assert (class (n), "double");
%! assert (quorvsum ([1.5 0.25 0 0 0], [0.75 0 0 0 0]), [2.25 0.25 zeros(1, 8)]);

% Without an output the call prints the full trace, level 4, and leaves
% the sum in ans.
%!test
%! trace = evalc ("quorvsum ([1.5 0.25], [0.75 0], 4, 2, 0)");
%! assert (! isempty (strfind (trace, "egyik se tiszta nulla")));
%! assert (! isempty (strfind (trace, "------összeadás-------")));  % UTF-8 text
%! assert (! isempty (strfind (trace, "after normalization:")));
%! assert (! isempty (regexp (trace, "ans =")));
%!test
%! assert (isempty (evalc ("r = quorvsum ([1.5 0.25], [0.75 0], 4, 2, 0);")));

% The whole double range, and sums that are not finite.
%!test
%! assert (num2hex (quorvsum (1e308, 0, 22, 1)), ["7fe1ccf380000000"; "7fa7af2280000000"]);
%! assert (quorvsum ([Inf 0], [1 0], 22, 2), [Inf 0 0 0]);
%! assert (quorvsum (realmax, realmax, 22, 1), [Inf 0]);
%! assert (num2hex (quorvsum ([Inf 0], [-Inf 0], 22, 2)(1)), "fff8000000000000");
%! assert (num2hex (quorvsum ([1e-300 1e300], [0 0], 53, 2)), ...
%!         ["7ae7e43c8800759c"; "0000000000000000"; "0000000000000000"]);

% Each argument error (elem_count above @max_elem_count@ needs an operand of 2^30
% segments, 8 GiB, and is left out). Operands shorter than elem_count, a
% sparse operand and a mant_length out of range are refused rather than
% read past or wrapped.
%!error <Two or one output argument required> [a, b, c] = quorvsum ([1 0], [1 0], 4, 2)
%!error <Must be 2,3,4 or 5 argument> quorvsum ([1 0])
%!error <Must be 2,3,4 or 5 argument> quorvsum (1, 2, 3, 4, 5, 6)
%!error <Input\[2\] \(mant_length\) must be a non-empty full double array> quorvsum ([1 0], [1 0], [])
%!error <Input\[3\] \(elem_count\) must be a non-empty full double array> quorvsum ([1 0], [1 0], 4, "2")
%!error <Input\[4\] \(display\) must be a non-empty full double array> quorvsum ([1 0], [1 0], 4, 2, sparse (1))
%!error <Input\[0\] must be a Quorvin format number> quorvsum ([1 0; 0 1], [1 0], 4, 2)
%!error <Input\[0\] must be a Quorvin format number> quorvsum ([1 0], [1 0], 4, 3)
%!error <Input\[0\] must be a full array, not a sparse one> quorvsum (sparse ([1 0]), [1 0], 4, 2)
%!error <Input\[1\] must be a full double array of at least elem_count elements> quorvsum ([1 0], 1, 4, 2)
%!error <Input\[2\] \(mant_length\) must be a whole number from 1 to 1073741823> quorvsum ([1 0], [1 0], 0, 2)
%!error <Input\[2\] \(mant_length\) must be a whole number from 1 to 1073741823> quorvsum ([1 0], [1 0], 2^30, 2)

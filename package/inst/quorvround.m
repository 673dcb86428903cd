% QUORVROUND  Quorvin numbers, one a row, rounded to their nearest normal form.
%
%   R = quorvround(Q, mant_length, elem_count)
%   R = quorvround(Q, mant_length_in, mant_length_out, elem_count)
%   R = quorvround(..., 'column')
%
%   Row i of R is the value of row i of Q, of any length, rounded once to
%   the nearest number of N segments of L bits (mant_length_out), N =
%   elem_count: rounded correctly to L*N bits. A number in normal form
%   comes back unchanged; with two mant_lengths quorvround moves numbers
%   from one to the other.
%   The rows, the settings, the rounding, special values, limits and the
%   errors every arithmetic function shares: help quorvarith.
%
%   Inputs
%     Q                one number a row, of 1 to @max_segments@ columns
%                      (segments).
%     mant_length      L, bits per segment of Q and R, 1 to @max_chunk_bits@.
%     mant_length_in   bits per segment of Q alone: a whole number from 1
%                      to @max_mant_length@, as quorv2str reads.
%     mant_length_out  bits per segment of R: a whole number from 1 to @max_chunk_bits@.
%     elem_count       N, the segments of each result, from 1 to
%                      floor(@max_number_bits@/L), L the mant_length of R.
%     'column'         (last, optional) reads a column vector Q as M
%                      one-segment numbers.
%   mant_length_in and mant_length_out are settings as mant_length is.
%
%   Output
%     R  an M-by-N double matrix, a number a row.
%
%   Errors (the messages; Octave shows each after "quorvround: ", MATLAB
%   after "Error using quorvround"), besides those of help quorvarith
%     Not three or four inputs besides 'column', or more than one output:
%       Usage: R = quorvround(Q, mant_length, elem_count [, 'column']) or R = quorvround(Q, mant_length_in, mant_length_out, elem_count [, 'column'])
%     mant_length_in not a whole number in range:
%       mant_length_in must be a whole number from 1 to @max_mant_length@
%     mant_length_out not a whole number in range:
%       mant_length_out must be a whole number from 1 to @max_chunk_bits@
%     Q of more than @max_segments@ columns:
%       Q must have at most @max_segments@ columns
%   The inputs are checked in the order mant_length (mant_length_in,
%   mant_length_out), elem_count, Q.
%
%   Examples
%     R = quorvround([1 -1], 22, 2)        % [1-2^-22 0]: the normal form
%     R = quorvround([1 1], 1, 1)          % 2: 1.5 is a tie, to even
%     R = quorvround([1.5 0.25], 4, 22, 1) % 1.515625, from 4-bit segments
%     q = str2quorv('0.1', 22, 5);
%     R = quorvround(q, 22, 3)             % str2quorv('0.1', 22, 3)
%     R = quorvround(q, 22, 11, 10)        % str2quorv('0.1', 11, 10)
%     R = quorvround(quorvsum(q, q), 22, 5)  % quorvsum's sum, 5 segments
%
%   See also quorvarith, str2quorv, quorv2str, quorvsum, quorvadd, quorvsub,
%   quorvmul, quorvdiv, quorvsqrt, quorvcmp.
%
%   quorvround @QUORVSUM_VERSION@, MIT License.

% Every row rounded as str2quorv rounds its exact decimal value: numbers
% of any form, across the range and in the subnormal grid below it.
%!test
%! t = 2^-1074;
%! rows = {[1 -1 1], [2^-1070 t], [2^-1070 t 2^-1053], [2^-1070 0 3*2^-1053], ...
%!         [2^-1050 1e-310 -2^-1060], [1e300 -1e280 3 hex2num("8010000000000001")], ...
%!         [3 0.75 -1 0.5], [-1 0 0 0 2^-30], [0.1 0.2 0.3 0.4 0.5 0.6]};
%! for k = 1:numel (rows)
%!   for L = [1 4 22 53]
%!     for N = [1 2 5]
%!       assert (quorvround (rows{k}, L, N), str2quorv (quorv2str (rows{k}, L), L, N));
%!     endfor
%!   endfor
%! endfor

% Normal forms come back unchanged; other forms are normalized; mant_length
% changes with the four-input form.
%!test
%! q = str2quorv ("0.1", 22, 5);
%! assert (quorvround (q, 22, 5), q);
%! assert (quorvround (q, 22, 3), str2quorv ("0.1", 22, 3));
%! assert (quorvround (q, 22, 7), [q 0 0]);
%! assert (quorvround (q, 22, 11, 10), str2quorv ("0.1", 11, 10));
%! assert (quorvround (q, 22, 53, 2), str2quorv (quorv2str (q, 22), 53, 2));
%! assert (quorvround ([1 -1], 22, 2), [1-2^-22 0]);
%! assert (quorvround ([0 2^999], 1000, 22, 2), [0.5 0]);
%! assert (quorvround ([1 1], 1073741823, 53, 2), [1 0]);
%! assert (quorvround ([1.5 0.25], 4, 22, 1), 1.515625);
%! r = quorvsum (q, q, 22, 5);
%! assert (quorvround (r, 22, 5), quorvadd (q, q, 22, 5));

% Halfway cases, ties to even, with a carry into a new leading bit.
%!test
%! assert (quorvround ([1 1], 1, 1), 2);
%! assert (quorvround ([1 1 1], 1, 2), [2 0]);
%! assert (quorvround ([1 0 1], 1, 2), [1 0]);
%! assert (quorvround ([3 1], 2, 1), 3);
%! assert (quorvround ([3 2], 2, 1), 4);
%! assert (quorvround ([1 1], 53, 1), 1);
%! assert (quorvround ([1+2^-52 1], 53, 1), 1 + 2^-51);
%! assert (quorvround ([1 1 1], 53, 1), 1 + 2^-52);
%! assert (quorvround ([-1 -1], 53, 1), -1);
%! assert (quorvround ([-1 -1 -1], 53, 1), -1 - 2^-52);
%! assert (quorvround ([1 2^-21 1], 22, 2), [1 2^-20]);
%! assert (quorvround ([1 2^-21 0.5], 22, 2), [1 2^-21]);
%! assert (quorvround ([1 0 1], 22, 2), [1 0]);
%! assert (quorvround ([1 0 1 0 2^-100], 22, 2), [1 2^-21]);

% Zero, special values and the ends of the range.
%!test
%! assert (num2hex (quorvround ([-0 -0 -0], 22, 2)), repmat ("0000000000000000", 2, 1));
%! assert (num2hex (quorvround ([1 -2^22], 22, 3)), repmat ("0000000000000000", 3, 1));
%! r = quorvround ([1 NaN; Inf 0; -Inf 1; Inf -Inf; 1 0], 22, 2);
%! assert (r, [NaN 0; Inf 0; -Inf 0; NaN 0; 1 0]);
%! assert (quorvround ([realmax realmax], 53, 1), Inf);
%! assert (quorvround ([-realmax -2^1023], 53, 1), -Inf);
%! assert (quorvround ([realmax 2^1022], 53, 1), realmax);
%! assert (quorvround ([realmax 2^1022], 53, 2), [realmax 2^1022]);
%! assert (quorvround ([2^-1070 0 2^-1053], 22, 2), [2^-1070 0]);

% Rows: many, a column of one-segment numbers, none.
%!test
%! assert (quorvround ([1 -1; 2 0; 3 1], 22, 2), [1-2^-22 0; 2 0; 3 1]);
%! assert (quorvround ([1; 3; 7], 1, 1, "column"), [1; 4; 8]);
%! assert (quorvround ([1; 2], 22, 11, 2, "column"), [1 0; 2 0]);
%! assert (size (quorvround (zeros (0, 4), 22, 3)), [0 3]);
%! assert (size (quorvround ([], 22, 3)), [0 3]);

% Each argument error.
%!error <Usage: R = quorvround\(Q, mant_length, elem_count \[, 'column'\]\) or R = quorvround\(Q, mant_length_in, mant_length_out, elem_count \[, 'column'\]\)> quorvround (1, 22)
%!error <Usage: R = quorvround\(Q, mant_length, elem_count \[, 'column'\]\) or R = quorvround\(Q, mant_length_in, mant_length_out, elem_count \[, 'column'\]\)> quorvround (1, 22, 11, 2, 3)
%!error <Usage: R = quorvround\(Q, mant_length, elem_count \[, 'column'\]\) or R = quorvround\(Q, mant_length_in, mant_length_out, elem_count \[, 'column'\]\)> quorvround (1, 22, "column")
%!error <Usage: R = quorvround\(Q, mant_length, elem_count \[, 'column'\]\) or R = quorvround\(Q, mant_length_in, mant_length_out, elem_count \[, 'column'\]\)> [r, s] = quorvround (1, 22, 2)
%!error <mant_length must be a whole number from 1 to 53> quorvround (1, 54, 2)
%!error <mant_length must be a whole number from 1 to 53> quorvround (1, "a", 2)
%!error <mant_length_in must be a whole number from 1 to 1073741823> quorvround (1, 0, 22, 2)
%!error <mant_length_in must be a whole number from 1 to 1073741823> quorvround (1, 1073741824, 22, 2)
%!error <mant_length_out must be a whole number from 1 to 53> quorvround (1, 22, 54, 2)
%!error <mant_length_out must be a whole number from 1 to 53> quorvround (1, 22, 1.5, 2)
%!error <elem_count must be a whole number from 1 to 9892 \(mant_length\*elem_count at most 524288\)> quorvround (1, 22, 53, 9893)
%!error <elem_count must be a whole number from 1 to 23831 \(mant_length\*elem_count at most 524288\)> quorvround (1, 22, 0)
%!error <Q must be a full real double matrix, one number a row> quorvround (single (1), 22, 2)
%!error <Q must be a full real double matrix, one number a row> quorvround ("ab", 22, 2)
%!error <Q must be a full real double matrix, one number a row> quorvround (ones (1, 2, 2), 22, 2)
%!error <Q is a column vector: pass one number as a row \(Q.'\), or one-segment numbers with the option 'column'> quorvround ([1; 2], 22, 2)
%!error <Q must have at least one column> quorvround (zeros (3, 0), 22, 2)
%!error <Q must have at most 1048576 columns> quorvround (zeros (1, 1048577), 22, 2)

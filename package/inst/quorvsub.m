% QUORVSUB  Correctly rounded differences of Quorvin numbers, one number a row.
%
%   R = quorvsub(A, B, mant_length, elem_count)
%   R = quorvsub(A, B, mant_length, elem_count, 'column')
%
%   Row i of R is the exact difference of row i of A and row i of B,
%   A - B, rounded once to the nearest number of N segments, N =
%   elem_count: the difference correctly rounded to L*N bits, L =
%   mant_length. Many numbers are subtracted in one call.
%   quorvsub(A, B, ...) is quorvadd(A, -B, ...).
%   The rows, the settings, the rounding, special values, limits and the
%   errors every arithmetic function shares: help quorvarith.
%
%   Inputs
%     A, B         one number a row, each of 1 to @max_segments@ columns
%                  (segments).
%     mant_length  L, bits per segment of A, B and R, 1 to @max_chunk_bits@.
%     elem_count   N, the segments of each result.
%     'column'     (last, optional) reads a column vector of A or B as M
%                  one-segment numbers.
%
%   Output
%     R  an M-by-N double matrix, a result a row. Inf - Inf is NaN.
%
%   Errors (the messages; Octave shows each after "quorvsub: ", MATLAB
%   after "Error using quorvsub"), besides those of help quorvarith
%     Not four inputs besides 'column', or more than one output:
%       Usage: R = quorvsub(A, B, mant_length, elem_count [, 'column'])
%     A of more than @max_segments@ columns:
%       A must have at most @max_segments@ columns
%   The inputs are checked in the order mant_length, elem_count, A, B.
%
%   Examples
%     R = quorvsub([2.25 0.25], [0.75 0], 4, 2)     % [1.5 0.25]: 1.515625
%     R = quorvsub([1 0; 2 0], [0.5 0], 22, 2)      % [0.5 0; 1.5 0]
%     R = quorvsub([1; 2; 3], 0.5, 22, 1, 'column') % [0.5; 1.5; 2.5]
%     q = str2quorv('0.3', 22, 5);
%     quorv2str(quorvsub(q, str2quorv('0.1', 22, 5), 22, 5), 22, 30)
%                                      % 2.00000000000000000000000000000e-01
%
%   See also quorvarith, quorvadd, quorvmul, quorvdiv, quorvsqrt,
%   quorvround, quorvcmp, quorvsum, str2quorv, quorv2str.
%
%   quorvsub @QUORVSUM_VERSION@, MIT License.

% Differences in the normal form, from operands of any form and length;
% A - B is A + (-B).
%!test
%! assert (quorvsub ([2.25 0.25], [0.75 0], 4, 2), [1.5 0.25]);
%! assert (quorvsub ([1 0], [0 0 -1], 22, 3), [1 0 1]);
%! assert (quorvsub (1, [0 1], 22, 2), [1-2^-22 0]);
%! a = str2quorv ("0.3", 22, 5);
%! b = str2quorv ("0.1", 22, 5);
%! assert (quorvsub (a, b, 22, 5), quorvadd (a, -b, 22, 5));
%! assert (quorv2str (quorvsub (a, b, 22, 5), 22, 30), "2.00000000000000000000000000000e-01");
%! r = quorvsum (a, -b, 22, 5);
%! assert (quorvsub (a, b, 22, 5), quorvround (r, 22, 5));

% Ties to even, a borrow from the leading bit, and the double difference
% at L = 53 and N = 1.
%!test
%! assert (quorvsub (1, -2^-53, 53, 1), 1);
%! assert (quorvsub (1 + 2^-52, -2^-53, 53, 1), 1 + 2^-51);
%! assert (quorvsub (2, 2^-54, 53, 1), 2);
%! assert (quorvsub (2, 3 * 2^-54, 53, 1), 2 - 2^-52);
%! assert (quorvsub ([2 0], [0 0 1], 1, 2), [2 0]);
%! assert (quorvsub ([2 0], [0 1], 1, 2), [1 1]);
%! rand ("state", 22);
%! x = (rand (300, 1) - 0.5) .* 2 .^ round (2040 * rand (300, 1) - 1020);
%! y = (rand (300, 1) - 0.5) .* 2 .^ round (2040 * rand (300, 1) - 1020);
%! y(1:100) = x(1:100) .* (1 + 2^-50 * round (8 * rand (100, 1) - 4));
%! assert (quorvsub (x, y, 53, 1, "column"), x - y);

% Cancellation to N zeros, all +0, and to a tiny number; special values.
%!test
%! q = str2quorv ("0.1", 22, 5);
%! assert (num2hex (quorvsub (q, q, 22, 3)), repmat ("0000000000000000", 3, 1));
%! assert (num2hex (quorvsub ([-0 0], [0 -0], 22, 2)), repmat ("0000000000000000", 2, 1));
%! assert (quorvsub ([1 2^-30], 1, 53, 2), [2^-83 0]);
%! r = quorvsub ([Inf 0; Inf 0; -Inf 0; NaN 0; 1 0; Inf -Inf], [Inf 0; -Inf 0; 1 0; 1 0; -Inf 0; 0 0], 22, 2);
%! assert (r, [NaN 0; Inf 0; -Inf 0; NaN 0; Inf 0; NaN 0]);

% The ends of the range, and the rows.
%!test
%! t = 2^-1074;
%! assert (quorvsub (realmax, -realmax, 53, 2), [Inf 0]);
%! assert (quorvsub (-realmax, realmax, 53, 2), [-Inf 0]);
%! assert (quorvsub (3 * t, t, 53, 1), 2 * t);
%! assert (quorvsub ([2^-1070 0], [0 0 3*2^-1053], 22, 2), [15*t (2^22-2)*t]);
%! assert (quorvsub ([1 0; 2 0; 3 0], [0.5 0], 22, 2), [0.5 0; 1.5 0; 2.5 0]);
%! assert (quorvsub (1, [0.5 0; 0.25 0], 22, 2), [0.5 0; 0.75 0]);
%! assert (quorvsub ([1; 2; 3], 0.5, 22, 1, "column"), [0.5; 1.5; 2.5]);
%! assert (size (quorvsub (zeros (0, 1), 1, 22, 2)), [0 2]);

% Each argument error.
%!error <Usage: R = quorvsub\(A, B, mant_length, elem_count \[, 'column'\]\)> quorvsub (1, 2, 22)
%!error <Usage: R = quorvsub\(A, B, mant_length, elem_count \[, 'column'\]\)> quorvsub (1, 2, 22, 2, "rows")
%!error <Usage: R = quorvsub\(A, B, mant_length, elem_count \[, 'column'\]\)> [r, s] = quorvsub (1, 2, 22, 2)
%!error <mant_length must be a whole number from 1 to 53> quorvsub (1, 2, 54, 2)
%!error <mant_length must be a whole number from 1 to 53> quorvsub (1, 2, NaN, 2)
%!error <elem_count must be a whole number from 1 to 23831 \(mant_length\*elem_count at most 524288\)> quorvsub (1, 2, 22, 1.5)
%!error <A must be a full real double matrix, one number a row> quorvsub (single (1), 2, 22, 2)
%!error <B must be a full real double matrix, one number a row> quorvsub (1, sparse (2), 22, 2)
%!error <A is a column vector: pass one number as a row \(A.'\), or one-segment numbers with the option 'column'> quorvsub ([1; 2], 2, 22, 2)
%!error <B is a column vector: pass one number as a row \(B.'\), or one-segment numbers with the option 'column'> quorvsub (1, [1; 2], 22, 2)
%!error <A must have at least one column> quorvsub (zeros (1, 0), 2, 22, 2)
%!error <B must have at most 1048576 columns> quorvsub (1, zeros (1, 1048577), 22, 2)
%!error <A and B must have the same number of rows, or one of them a single row> quorvsub (ones (3, 2), ones (2, 2), 22, 2)

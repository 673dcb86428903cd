% QUORVADD  Correctly rounded sums of Quorvin numbers, one number a row.
%
%   R = quorvadd(A, B, mant_length, elem_count)
%   R = quorvadd(A, B, mant_length, elem_count, 'column')
%   R = quorvadd(A, mant_length, elem_count)
%   R = quorvadd(A, mant_length, elem_count, 'column')
%
%   Row i of R is the exact sum of row i of A and row i of B, rounded once
%   to the nearest number of N segments, N = elem_count: the sum correctly
%   rounded to L*N bits, L = mant_length. Many numbers are added in one
%   call; quorvsum adds one pair by its own normalizer instead, with a
%   trace. With one operand, R is a single row: the exact sum of all rows
%   of A, rounded once the same way (the sum of no rows is zero); A then
%   has at most floor(@max_number_bits@/L) columns.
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
%     R  an M-by-N double matrix, a result a row. Inf + (-Inf) is NaN.
%
%   Errors (the messages; Octave shows each after "quorvadd: ", MATLAB
%   after "Error using quorvadd"), besides those of help quorvarith
%     Not three or four inputs besides 'column', or more than one output:
%       Usage: R = quorvadd(A, B, mant_length, elem_count [, 'column']) or R = quorvadd(A, mant_length, elem_count [, 'column'])
%     A of more than @max_segments@ columns:
%       A must have at most @max_segments@ columns
%   The inputs are checked in the order mant_length, elem_count, A, B.
%
%   Examples
%     R = quorvadd([1.5 0.25], [0.75 0], 4, 2)      % [2.25 0.25]: 2.265625
%     R = quorvadd([1 0; 2 0], [0.5 0], 22, 2)      % [1.5 0; 2.5 0]
%     R = quorvadd([1; 2; 3], 0.5, 22, 1, 'column') % [1.5; 2.5; 3.5]
%     R = quorvadd([1; 2; 3], 0.5, 22, 1)           % an error: a column vector
%     q = str2quorv('0.1', 22, 5);
%     quorv2str(quorvadd(q, str2quorv('0.2', 22, 5), 22, 5), 22, 30)
%                                      % 3.00000000000000000000000000000e-01
%
%   See also quorvarith, quorvsub, quorvmul, quorvdiv, quorvsqrt,
%   quorvround, quorvcmp, quorvsum, str2quorv, quorv2str.
%
%   quorvadd @QUORVSUM_VERSION@, MIT License.

% Sums in the normal form, from operands of any form and length: quorvsum's
% own results, whose value quorvsum gets exact here, round to the same.
%!test
%! assert (quorvadd ([1.5 0.25], [0.75 0], 4, 2), [2.25 0.25]);
%! assert (quorvadd ([1.5 0.25], 0.75, 4, 3), [2.25 0.25 0]);
%! assert (quorvadd ([1 -1], [0 0 1], 22, 2), [1-2^-22 2^-22]);
%! a = str2quorv ("0.1", 22, 5);
%! b = str2quorv ("0.2", 22, 5);
%! r = quorvsum (a, b, 22, 5);
%! assert (size (r), [1 10]);
%! assert (quorvadd (a, b, 22, 5), quorvround (r, 22, 5));
%! assert (quorvadd (r, 0, 22, 5), quorvround (r, 22, 5));
%! assert (quorv2str (quorvadd (a, b, 22, 5), 22, 30), "3.00000000000000000000000000000e-01");
%! assert (quorvadd (a, b, 22, 2), str2quorv ("0.3", 22, 2));

% Ties to even at the last of L*N bits, and a carry into a new leading bit.
%!test
%! assert (quorvadd ([1 0], [0 0 1], 22, 2), [1 0]);
%! assert (quorvadd ([1 1], [0 0 1], 22, 2), [1 1]);
%! assert (quorvadd ([1 2^-21], [0 0 1], 22, 2), [1 2^-20]);
%! assert (quorvadd ([1 0], [0 0 1.5], 22, 2), [1 2^-21]);
%! assert (quorvadd (1, 2^-53, 53, 1), 1);
%! assert (quorvadd (1 + 2^-52, 2^-53, 53, 1), 1 + 2^-51);
%! assert (quorvadd (-1 - 2^-52, -2^-53, 53, 1), -1 - 2^-51);
%! assert (quorvadd ([1 1], 0.25, 1, 2), [2 0]);
%! assert (quorvadd ([1 1], 0.125, 1, 2), [1 1]);

% At L = 53 and N = 1 a sum is the double sum, subnormal ones included.
%!test
%! rand ("state", 21);
%! x = (rand (400, 1) - 0.5) .* 2 .^ round (2040 * rand (400, 1) - 1020);
%! y = (rand (400, 1) - 0.5) .* 2 .^ round (2040 * rand (400, 1) - 1020);
%! y(1:100) = -x(1:100) .* (1 + 2^-50 * round (8 * rand (100, 1) - 4));
%! x(101:150) = 2^-1074 * round (2^40 * (rand (50, 1) - 0.5));
%! y(101:150) = 2^-1074 * round (2^40 * (rand (50, 1) - 0.5));
%! assert (quorvadd (x, y, 53, 1, "column"), x + y);

% Cancellation: to zero (N zeros, all +0) and to a tiny number.
%!test
%! q = str2quorv ("0.1", 22, 5);
%! assert (num2hex (quorvadd (q, -q, 22, 3)), repmat ("0000000000000000", 3, 1));
%! assert (num2hex (quorvadd ([-1 -0], [1 0], 22, 2)), repmat ("0000000000000000", 2, 1));
%! assert (quorvadd ([1 2^-30], -1, 53, 2), [2^-83 0]);
%! assert (quorvadd ([1 0 1], -1, 22, 2), [2^-44 0]);

% Special values, a NaN result [NaN 0 ... 0].
%!test
%! r = quorvadd ([Inf 1; NaN 0; 1 -Inf; Inf -Inf; 1 0; Inf 0], ...
%!               [1 0; 1 0; 2 0; 1 0; -Inf 0; -Inf 0], 22, 2);
%! assert (r, [Inf 0; NaN 0; -Inf 0; NaN 0; -Inf 0; NaN 0]);
%! assert (quorvadd ([1 NaN 0], 0, 22, 3), [NaN 0 0]);

% The ends of the range: beyond it Inf, below the normal range the
% subnormal grid 2^(L-1074-L*N), ties to even there too.
%!test
%! t = 2^-1074;
%! assert (quorvadd (realmax, realmax, 53, 2), [Inf 0]);
%! assert (quorvadd (-realmax, -realmax, 53, 2), [-Inf 0]);
%! assert (quorvadd ([realmax 2^1023], 0, 53, 1), Inf);
%! assert (quorvadd ([realmax 2^1022], 0, 53, 1), realmax);
%! assert (quorvadd (t, t, 53, 1), 2 * t);
%! assert (quorvadd ([2^-1070 t], 0, 22, 2), [2^-1070 t]);
%! assert (quorvadd ([2^-1070 0], [0 0 2^-1053], 22, 2), [2^-1070 0]);
%! assert (quorvadd ([2^-1070 t], [0 0 2^-1053], 22, 2), [2^-1070 2*t]);
%! assert (quorvadd ([2^-1070 0], [0 0 -3*2^-1053], 22, 2), [15*t (2^22-2)*t]);
%! assert (num2hex (quorvadd ([0 0 2^-1053], 0, 22, 2)), repmat ("0000000000000000", 2, 1));

% Rows: one against many, none, and one-segment numbers of a column.
%!test
%! assert (quorvadd ([1 0; 2 0; 3 0], [0.5 0], 22, 2), [1.5 0; 2.5 0; 3.5 0]);
%! assert (quorvadd (0.5, [1 0; 2 0], 22, 3), [1.5 0 0; 2.5 0 0]);
%! assert (quorvadd ([1; 2; 3], [0.5; 0.25; 0.125], 22, 1, "column"), [1.5; 2.25; 3.125]);
%! assert (quorvadd ([1; 2], [0.5 1], 22, 2, "column"), [1.5 1; 2.5 1]);
%! assert (quorvadd (1, 2, 22, 2, "column"), [3 0]);
%! assert (size (quorvadd (zeros (0, 2), [1 2], 22, 3)), [0 3]);
%! assert (size (quorvadd ([1 2], zeros (0, 5), 22, 3)), [0 3]);
%! assert (size (quorvadd ([], [], 22, 4)), [0 4]);

% Each argument error, checked in order.
%!error <Usage: R = quorvadd\(A, B, mant_length, elem_count \[, 'column'\]\) or R = quorvadd\(A, mant_length, elem_count \[, 'column'\]\)> quorvadd (1, 2)
%!error <Usage: R = quorvadd\(A, B, mant_length, elem_count \[, 'column'\]\) or R = quorvadd\(A, mant_length, elem_count \[, 'column'\]\)> quorvadd (1, 2, 22, 2, "col")
%!error <Usage: R = quorvadd\(A, B, mant_length, elem_count \[, 'column'\]\) or R = quorvadd\(A, mant_length, elem_count \[, 'column'\]\)> quorvadd (1, 2, 22, 2, 3)
%!error <Usage: R = quorvadd\(A, B, mant_length, elem_count \[, 'column'\]\) or R = quorvadd\(A, mant_length, elem_count \[, 'column'\]\)> [r, s] = quorvadd (1, 2, 22, 2)
%!error <mant_length must be a whole number from 1 to 53> quorvadd (1, 2, 0, 2)
%!error <mant_length must be a whole number from 1 to 53> quorvadd (1, 2, 54, 2)
%!error <mant_length must be a whole number from 1 to 53> quorvadd (1, 2, 22.5, 2)
%!error <mant_length must be a whole number from 1 to 53> quorvadd (1, 2, [], 2)
%!error <elem_count must be a whole number from 1 to 23831 \(mant_length\*elem_count at most 524288\)> quorvadd (1, 2, 22, 23832)
%!error <elem_count must be a whole number from 1 to 9892 \(mant_length\*elem_count at most 524288\)> quorvadd (1, 2, 53, 0)
%!error <elem_count must be a whole number from 1 to 9892 \(mant_length\*elem_count at most 524288\)> quorvadd (1, 2, 53, int8 (2))
%!error <mant_length must be a whole number> quorvadd (1, 2, 0, 0)
%!error <A must be a full real double matrix, one number a row> quorvadd (single (1), 2, 22, 2)
%!error <A must be a full real double matrix, one number a row> quorvadd (complex (1, 1), 2, 22, 2)
%!error <A must be a full real double matrix, one number a row> quorvadd (sparse (1), 2, 22, 2)
%!error <A must be a full real double matrix, one number a row> quorvadd (zeros (1, 2, 2), 2, 22, 2)
%!error <A must be a full real double matrix, one number a row> quorvadd ("1", 2, 22, 2)
%!error <B must be a full real double matrix, one number a row> quorvadd (1, int8 (2), 22, 2)
%!error <B must be a full real double matrix, one number a row> quorvadd (1, true, 22, 2)
%!error <A is a column vector: pass one number as a row \(A.'\), or one-segment numbers with the option 'column'> quorvadd ([1; 2], 2, 22, 2)
%!error <B is a column vector: pass one number as a row \(B.'\), or one-segment numbers with the option 'column'> quorvadd (1, [1; 2], 22, 2)
%!error <A must have at least one column> quorvadd (zeros (2, 0), 2, 22, 2)
%!error <B must have at least one column> quorvadd (1, zeros (1, 0), 22, 2)
%!error <A must have at most 1048576 columns> quorvadd (zeros (1, 1048577), 2, 22, 2)
%!error <B must have at most 1048576 columns> quorvadd (1, zeros (1, 1048577), 22, 2)
%!error <A and B must have the same number of rows, or one of them a single row> quorvadd (ones (2, 2), ones (3, 2), 22, 2)
%!error <A and B must have the same number of rows, or one of them a single row> quorvadd ([1; 2], [1; 2; 3], 22, 2, "column")
%!error <A and B must have the same number of rows, or one of them a single row> quorvadd (ones (2, 2), zeros (0, 2), 22, 2)

% One operand: the sum of all its rows, exact, then rounded once.
%!test
%! assert (quorvadd ([1 0.5; 2 0.25; -3 1], 22, 3), [1.75*2^-22 0 0]);
%! assert (quorvadd ([1e300; 1; -1e300], 53, 2, "column"), [1 0]);
%! assert (quorvadd ([2^-1074; 2^-1074], 53, 1, "column"), 2^-1073);
%! assert (quorvadd (zeros (0, 3), 22, 2), [0 0]);
%! assert (isnan (quorvadd ([Inf; 1; -Inf], 53, 2, "column")(1)));
%! assert (quorvadd ([Inf; 1], 53, 2, "column"), [Inf 0]);
%!error <A must have at most 9892 columns at this mant_length \(mant_length\*columns at most 524288\)> quorvadd (ones (1, 9893), 53, 2)

% QUORVCMP  The exact order of Quorvin numbers, one number a row.
%
%   C = quorvcmp(A, B, mant_length)
%   C = quorvcmp(A, B, mant_length, 'column')
%
%   C(i) is the sign of the exact difference of row i of A and row i of B:
%   -1 where A's number is the smaller, 0 where the two are equal, 1 where
%   A's is the larger, and NaN where either is NaN. Numbers of different
%   forms and lengths that have the same value are equal, however far
%   below their leading bits they differ otherwise. Many pairs are
%   compared in one call.
%   The rows, mant_length, special values and the errors every arithmetic
%   function shares: help quorvarith. Nothing is rounded.
%
%   Inputs
%     A, B         one number a row, each of 1 to @max_segments@ columns
%                  (segments).
%     mant_length  L, bits per segment of A and B, 1 to @max_chunk_bits@.
%     'column'     (last, optional) reads a column vector of A or B as M
%                  one-segment numbers.
%
%   Output
%     C  an M-by-1 double column of -1, 0, 1 and NaN. Inf equals Inf, and
%        -Inf is below every other number but -Inf and NaN. Zero has no
%        sign: -0 equals 0.
%
%   Limits
%     The rows of a call are bounded by memory alone; a pair of the largest
%     sizes accepted takes well under a second.
%
%   Errors (the messages; Octave shows each after "quorvcmp: ", MATLAB
%   after "Error using quorvcmp"), besides those of help quorvarith
%     Not three inputs besides 'column', or more than one output:
%       Usage: C = quorvcmp(A, B, mant_length [, 'column'])
%     A of more than @max_segments@ columns:
%       A must have at most @max_segments@ columns
%   The inputs are checked in the order mant_length, A, B.
%
%   Examples
%     C = quorvcmp([1 0; 2 0; NaN 0], [2 0], 22)        % [-1; 0; NaN]
%     C = quorvcmp([1 0], [0.5 2^21], 22)               % 0: both are 1
%     C = quorvcmp([1 zeros(1, 1000) 2^-1074], 1, 53)   % 1
%     C = quorvcmp([1; 2; 3], 2, 22, 'column')          % [-1; 0; 1]
%     q = str2quorv('0.1', 22, 5);
%     C = quorvcmp(quorvmul(q, 3, 22, 5), str2quorv('0.3', 22, 5), 22)
%                                      % 0: 3*q rounds to 0.3's nearest
%
%   See also quorvarith, quorvsub, quorvadd, quorvround, str2quorv,
%   quorv2str.
%
%   quorvcmp @QUORVSUM_VERSION@, MIT License.

% The exact order, whatever the forms and lengths of the numbers.
%!test
%! t = 2^-1074;
%! assert (quorvcmp ([1 0; 2 0; 3 0], [2 0], 22), [-1; 0; 1]);
%! assert (quorvcmp ([1 0], [0.5 2^21], 22), 0);
%! assert (quorvcmp ([1 -1], [0 2^22-1], 22), 0);
%! assert (quorvcmp ([1 zeros(1, 1000) t], 1, 53), 1);
%! assert (quorvcmp ([1 zeros(1, 1000) -t], [1 0], 53), -1);
%! assert (quorvcmp ([1 -2^53 1], 0, 53), 1);
%! assert (quorvcmp ([1 -2^53 -1], 0, 53), -1);
%! assert (quorvcmp ([1 -2^53], 0, 53), 0);
%! q = str2quorv ("0.1", 22, 5);
%! r = quorvsum (q, q, 22, 5);
%! assert (quorvcmp (r, quorvadd (q, q, 22, 5), 22), 0);
%! assert (quorvcmp (q, str2quorv ("0.1", 22, 6), 22), -1);
%! assert (quorvcmp (str2quorv ("0.1", 22, 6), str2quorv ("0.1", 22, 7), 22), 1);

% At L = 53 with one segment, the order of the doubles.
%!test
%! rand ("state", 26);
%! x = (rand (400, 1) - 0.5) .* 2 .^ round (2040 * rand (400, 1) - 1020);
%! y = (rand (400, 1) - 0.5) .* 2 .^ round (2040 * rand (400, 1) - 1020);
%! y(1:100) = x(1:100);
%! y(101:150) = x(101:150) .* (1 + 2^-52 * (2 * (rand (50, 1) > 0.5) - 1));
%! x(151:170) = 2^-1074 * round (100 * rand (20, 1));
%! y(151:170) = 2^-1074 * round (100 * rand (20, 1));
%! assert (quorvcmp (x, y, 53, "column"), sign (x - y));

% Zero without sign, and special values.
%!test
%! c = quorvcmp ([-0 0; 0 -0; Inf 0; Inf 0; -Inf 0; -Inf 0; NaN 0; 1 NaN; Inf -Inf; 1 0; realmax 0], ...
%!              [0 0; 0 0; Inf 0; -Inf 0; Inf 0; -Inf 0; 1 0; 1 0; 0 0; NaN 0; Inf 0], 22);
%! assert (c, [0; 0; 0; 1; -1; 0; NaN; NaN; NaN; NaN; -1]);
%! assert (quorvcmp ([1 Inf], [Inf 0], 22), 0);

% Rows: one against many, none, and one-segment numbers of a column.
%!test
%! assert (quorvcmp (2, [1 0; 2 0; 3 0], 22), [1; 0; -1]);
%! assert (quorvcmp ([1; 2; 3], 2, 22, "column"), [-1; 0; 1]);
%! assert (quorvcmp ([1 2], [1; 2], 22, "column"), [1; -1]);
%! assert (size (quorvcmp (zeros (0, 3), 1, 22)), [0 1]);
%! assert (size (quorvcmp ([], [], 22)), [0 1]);

% Each argument error.
%!error <Usage: C = quorvcmp\(A, B, mant_length \[, 'column'\]\)> quorvcmp (1, 2)
%!error <Usage: C = quorvcmp\(A, B, mant_length \[, 'column'\]\)> quorvcmp (1, 2, 22, 5)
%!error <Usage: C = quorvcmp\(A, B, mant_length \[, 'column'\]\)> quorvcmp (1, 2, "column")
%!error <Usage: C = quorvcmp\(A, B, mant_length \[, 'column'\]\)> [c, d] = quorvcmp (1, 2, 22)
%!error <mant_length must be a whole number from 1 to 53> quorvcmp (1, 2, 54)
%!error <mant_length must be a whole number from 1 to 53> quorvcmp (1, 2, [])
%!error <mant_length must be a whole number from 1 to 53> quorvcmp (1, 2, complex (22, 1))
%!error <A must be a full real double matrix, one number a row> quorvcmp (single (1), 2, 22)
%!error <A must be a full real double matrix, one number a row> quorvcmp (zeros (1, 1, 2), 2, 22)
%!error <B must be a full real double matrix, one number a row> quorvcmp (1, uint8 (2), 22)
%!error <B must be a full real double matrix, one number a row> quorvcmp (1, sparse (2), 22)
%!error <A is a column vector: pass one number as a row \(A.'\), or one-segment numbers with the option 'column'> quorvcmp ([1; 2], 2, 22)
%!error <B is a column vector: pass one number as a row \(B.'\), or one-segment numbers with the option 'column'> quorvcmp (1, [1; 2], 22)
%!error <A must have at least one column> quorvcmp (zeros (1, 0), 2, 22)
%!error <B must have at most 1048576 columns> quorvcmp (1, zeros (1, 1048577), 22)
%!error <A and B must have the same number of rows, or one of them a single row> quorvcmp (ones (2, 2), ones (3, 2), 22)

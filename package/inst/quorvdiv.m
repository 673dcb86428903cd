% QUORVDIV  Correctly rounded quotients of Quorvin numbers, one number a row.
%
%   R = quorvdiv(A, B, mant_length, elem_count)
%   R = quorvdiv(A, B, mant_length, elem_count, 'column')
%
%   Row i of R is the exact quotient of row i of A by row i of B, A / B,
%   rounded once to the nearest number of N segments, N = elem_count: the
%   quotient correctly rounded to L*N bits, L = mant_length. Many numbers
%   are divided in one call.
%   The rows, the settings, the rounding, special values, limits and the
%   errors every arithmetic function shares: help quorvarith.
%
%   Inputs
%     A, B         one number a row, each of 1 to floor(@max_number_bits@/L) columns
%                  (segments), as their exact values are formed in full
%                  (L*columns at most @max_number_bits@).
%     mant_length  L, bits per segment of A, B and R, 1 to @max_chunk_bits@.
%     elem_count   N, the segments of each result.
%     'column'     (last, optional) reads a column vector of A or B as M
%                  one-segment numbers.
%
%   Output
%     R  an M-by-N double matrix, a result a row. 0 / 0 and Inf / Inf are
%        NaN; x / 0 is Inf or -Inf with the sign of x (zero has no sign),
%        Inf / x infinite with the sign of the quotient, and x / Inf zero.
%
%   Errors (the messages; Octave shows each after "quorvdiv: ", MATLAB
%   after "Error using quorvdiv"), besides those of help quorvarith
%     Not four inputs besides 'column', or more than one output:
%       Usage: R = quorvdiv(A, B, mant_length, elem_count [, 'column'])
%     A of more columns than floor(@max_number_bits@/L), MOST:
%       A must have at most MOST columns at this mant_length (mant_length*columns at most @max_number_bits@)
%   The inputs are checked in the order mant_length, elem_count, A, B.
%
%   Examples
%     R = quorvdiv([3 0.5], [2 0], 4, 2)            % [1.5 0.25]: 1.515625
%     R = quorvdiv([1 0; 2 0], [4 0], 22, 2)        % [0.25 0; 0.5 0]
%     R = quorvdiv([1; -1; 0], 0, 22, 2, 'column')  % [Inf 0; -Inf 0; NaN 0]
%     quorv2str(quorvdiv(1, 3, 22, 5), 22, 30)
%                                      % 3.33333333333333333333333333333e-01
%
%   See also quorvarith, quorvmul, quorvadd, quorvsub, quorvsqrt,
%   quorvround, quorvcmp, str2quorv, quorv2str.
%
%   quorvdiv @QUORVSUM_VERSION@, MIT License.

% Quotients in the normal form: 1/3 against the decimal read by str2quorv,
% and exact quotients.
%!test
%! third = ["0." repmat("3", 1, 200)];
%! assert (quorvdiv ([3 0.5], [2 0], 4, 2), [1.5 0.25]);
%! assert (quorvdiv (1, 3, 22, 5), str2quorv (third, 22, 5));
%! assert (quorvdiv (1, 3, 53, 7), str2quorv (third, 53, 7));
%! assert (quorvdiv (-2, [6 0], 1, 9), str2quorv (["-" third], 1, 9));
%! assert (quorv2str (quorvdiv (1, 3, 22, 5), 22, 30), "3.33333333333333333333333333333e-01");
%! q = str2quorv ("0.1", 22, 5);
%! assert (quorvdiv (quorvmul (q, q, 22, 10), q, 22, 5), q);
%! assert (quorvdiv (q, [0.5 0 0 0 0 0 0], 22, 5), quorvadd (q, q, 22, 5));
%! assert (quorvdiv ([1 -1], 2, 22, 2), [0.5-2^-23 0]);

% Ties to even (a quotient that is exact halfway), and the double quotient
% at L = 53 and N = 1.
%!test
%! assert (quorvdiv (3, 2, 1, 1), 2);
%! assert (quorvdiv (5, 4, 2, 1), 1);
%! assert (quorvdiv (7, 4, 2, 1), 2);
%! assert (quorvdiv ([1+2^-52 1], 1, 53, 1), 1 + 2^-51);
%! assert (quorvdiv ([1+2^-52 1], -1, 53, 2), [-1-2^-52 -1]);
%! assert (quorvdiv ([1 1], 2, 53, 1), 0.5);
%! rand ("state", 24);
%! x = (rand (400, 1) - 0.5) .* 2 .^ round (1200 * rand (400, 1) - 600);
%! y = (rand (400, 1) - 0.5) .* 2 .^ round (1200 * rand (400, 1) - 600);
%! x(1:20) = 2^-1074 * round (2^20 * rand (20, 1));
%! assert (quorvdiv (x, y, 53, 1, "column"), x ./ y);

% Division by zero, zero without sign, and special values.
%!test
%! r = quorvdiv ([1; -1; 0; Inf; -Inf; 1; NaN; -2; 0; Inf], ...
%!               [0; -0; 0; 0; 2; Inf; 1; -Inf; -Inf; Inf], 22, 2, "column");
%! assert (r, [Inf 0; -Inf 0; NaN 0; Inf 0; -Inf 0; 0 0; NaN 0; 0 0; 0 0; NaN 0]);
%! assert (num2hex (quorvdiv (-2, Inf, 22, 2)), repmat ("0000000000000000", 2, 1));
%! assert (num2hex (quorvdiv ([0 -0], -3, 22, 2)), repmat ("0000000000000000", 2, 1));
%! assert (quorvdiv ([1 -0 0], [0 0], 22, 3), [Inf 0 0]);

% The ends of the range, and the rows.
%!test
%! t = 2^-1074;
%! assert (quorvdiv (realmax, 0.5, 53, 2), [Inf 0]);
%! assert (quorvdiv (-realmax, [1 -1], 53, 1), -Inf);
%! assert (quorvdiv (t, 2, 53, 1), 0);
%! assert (quorvdiv (3 * t, 2, 53, 1), 2 * t);
%! assert (quorvdiv (t, 0.75, 53, 1), t);
%! assert (quorvdiv (2^-1000, 2^70, 22, 2), [2^-1070 0]);
%! assert (quorvdiv ([1 0; 2 0; 3 0], [4 0], 22, 2), [0.25 0; 0.5 0; 0.75 0]);
%! assert (quorvdiv (1, [2 0; 4 0], 22, 2), [0.5 0; 0.25 0]);
%! assert (quorvdiv ([1; 2; 3], [4; 8; 16], 22, 1, "column"), [0.25; 0.25; 0.1875]);
%! assert (size (quorvdiv (1, zeros (0, 2), 22, 2)), [0 2]);

% Each argument error; the exact operands bound the columns.
%!error <Usage: R = quorvdiv\(A, B, mant_length, elem_count \[, 'column'\]\)> quorvdiv (1, 2, 22)
%!error <Usage: R = quorvdiv\(A, B, mant_length, elem_count \[, 'column'\]\)> quorvdiv (1, 2, 22, 2, "column", "column")
%!error <Usage: R = quorvdiv\(A, B, mant_length, elem_count \[, 'column'\]\)> [r, s] = quorvdiv (1, 2, 22, 2)
%!error <mant_length must be a whole number from 1 to 53> quorvdiv (1, 2, Inf, 2)
%!error <elem_count must be a whole number from 1 to 23831 \(mant_length\*elem_count at most 524288\)> quorvdiv (1, 2, 22, -1)
%!error <A must be a full real double matrix, one number a row> quorvdiv (sparse (1), 2, 22, 2)
%!error <B must be a full real double matrix, one number a row> quorvdiv (1, single (2), 22, 2)
%!error <A is a column vector: pass one number as a row \(A.'\), or one-segment numbers with the option 'column'> quorvdiv ([1; 2], 2, 22, 2)
%!error <B is a column vector: pass one number as a row \(B.'\), or one-segment numbers with the option 'column'> quorvdiv (1, [1; 2], 22, 2)
%!error <A must have at least one column> quorvdiv (zeros (1, 0), 2, 22, 2)
%!error <A must have at most 23831 columns at this mant_length \(mant_length\*columns at most 524288\)> quorvdiv (zeros (1, 23832), 2, 22, 2)
%!error <B must have at most 9892 columns at this mant_length \(mant_length\*columns at most 524288\)> quorvdiv (1, zeros (1, 9893), 53, 2)
%!error <A and B must have the same number of rows, or one of them a single row> quorvdiv (ones (2, 2), ones (3, 2), 22, 2)

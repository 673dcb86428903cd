% QUORVMUL  Correctly rounded products of Quorvin numbers, one number a row.
%
%   R = quorvmul(A, B, mant_length, elem_count)
%   R = quorvmul(A, B, mant_length, elem_count, 'column')
%
%   Row i of R is the exact product of row i of A and row i of B, rounded
%   once to the nearest number of N segments, N = elem_count: the product
%   correctly rounded to L*N bits, L = mant_length. Many numbers are
%   multiplied in one call.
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
%     R  an M-by-N double matrix, a result a row. 0 * Inf is NaN; a
%        product with an infinity is otherwise infinite, with the sign of
%        the product.
%
%   Errors (the messages; Octave shows each after "quorvmul: ", MATLAB
%   after "Error using quorvmul"), besides those of help quorvarith
%     Not four inputs besides 'column', or more than one output:
%       Usage: R = quorvmul(A, B, mant_length, elem_count [, 'column'])
%     A of more columns than floor(@max_number_bits@/L), MOST:
%       A must have at most MOST columns at this mant_length (mant_length*columns at most @max_number_bits@)
%   The inputs are checked in the order mant_length, elem_count, A, B.
%
%   Examples
%     R = quorvmul([1.5 0.25], [2 0], 4, 2)         % [3 0.5]: 3.03125
%     R = quorvmul([1 0; 2 0], [0.5 0], 22, 2)      % [0.5 0; 1 0]
%     R = quorvmul([1; 2; 3], 0.5, 22, 1, 'column') % [0.5; 1; 1.5]
%     q = str2quorv('0.1', 22, 5);
%     quorv2str(quorvmul(q, q, 22, 10), 22)   % q*q exactly, in 220 bits
%     quorv2str(quorvmul(q, 3, 22, 5), 22, 30)
%                                      % 3.00000000000000000000000000000e-01
%
%   See also quorvarith, quorvdiv, quorvadd, quorvsub, quorvsqrt,
%   quorvround, quorvcmp, str2quorv, quorv2str.
%
%   quorvmul @QUORVSUM_VERSION@, MIT License.

% Products in the normal form, from operands of any form and length:
% against the exact products written by quorv2str and read by str2quorv.
%!test
%! assert (quorvmul ([1.5 0.25], [2 0], 4, 2), [3 0.5]);
%! assert (quorvmul ([1 -1], [0 0 4], 22, 2), [2^-42-2^-64 0]);
%! q = str2quorv ("0.1", 22, 5);
%! qq = "0.0099999999999999999999999999999999961481401112255282938880441148301457338444117723113621826936485636308336609752278757791002453039058917581340095629358997312082723208437536338919136001159027049567384892725385725498199462890625";
%! assert (quorv2str (quorvmul (q, q, 22, 10), 22), qq);
%! assert (quorvmul (q, q, 22, 5), str2quorv (qq, 22, 5));
%! assert (quorvmul (q, q, 22, 7), str2quorv (qq, 22, 7));
%! q3 = "0.29999999999999999999999999999999994222210166838292440832066172245218044385695055353835414280183613300323486328125";
%! assert (quorvmul (q, 3, 22, 5), str2quorv (q3, 22, 5));
%! assert (quorvmul (3, q, 22, 6), str2quorv (q3, 22, 6));
%! r = quorvsum (q, q, 22, 5);
%! assert (quorvmul (r, 0.5, 22, 5), q);

% Ties to even, and the double product at L = 53 and N = 1.
%!test
%! assert (quorvmul ([1 1], 1, 1, 1), 2);
%! assert (quorvmul ([1 1], [1 1], 1, 2), [2 0]);
%! assert (quorvmul (3, 3, 2, 1), 8);
%! assert (quorvmul (1 + 2^-52, 1.5, 53, 1), 1.5 + 2^-51);
%! assert (quorvmul (1 + 2^-52, 1 + 2^-52, 53, 1), 1 + 2^-51);
%! assert (quorvmul (1 + 2^-52, 1 + 2^-52, 53, 2), [1+2^-51 2^-51]);
%! rand ("state", 23);
%! x = (rand (400, 1) - 0.5) .* 2 .^ round (1200 * rand (400, 1) - 600);
%! y = (rand (400, 1) - 0.5) .* 2 .^ round (1200 * rand (400, 1) - 600);
%! x(1:20) = 2^-1074 * round (2^20 * rand (20, 1));
%! assert (quorvmul (x, y, 53, 1, "column"), x .* y);

% Zero has no sign; special values.
%!test
%! assert (num2hex (quorvmul (-1, 0, 22, 2)), repmat ("0000000000000000", 2, 1));
%! assert (num2hex (quorvmul ([-1 -0], [0 -0], 22, 3)), repmat ("0000000000000000", 3, 1));
%! r = quorvmul ([0; Inf; -2; NaN; Inf; 3], [Inf; 1; Inf; 0; -Inf; 0], 22, 2, "column");
%! assert (r, [NaN 0; Inf 0; -Inf 0; NaN 0; -Inf 0; 0 0]);
%! assert (quorvmul ([1 Inf -Inf], 2, 22, 2), [NaN 0]);

% The ends of the range, and the rows.
%!test
%! t = 2^-1074;
%! assert (quorvmul (realmax, 2, 53, 2), [Inf 0]);
%! assert (quorvmul (realmax, [-1 -1], 53, 1), -Inf);
%! assert (quorvmul (realmax, [1 0.5], 53, 1), realmax);
%! assert (quorvmul (2^-1000, 2^-70, 22, 3), [2^-1070 0 0]);
%! assert (quorvmul ([2^-1000 2^-1000], 2^-70, 22, 2), [2^-1070 16*t]);
%! assert (quorvmul ([2^-1000 0 2^-1000], 2^-70, 22, 2), [2^-1070 0]);
%! assert (quorvmul ([2^-1000 0 2^-1000], 2^-70, 22, 3), [2^-1070 0 16*t]);
%! assert (quorvmul (t, 0.5, 53, 1), 0);
%! assert (quorvmul (t, 0.75, 53, 1), t);
%! assert (quorvmul ([1 0; 2 0; 3 0], [0.5 0], 22, 2), [0.5 0; 1 0; 1.5 0]);
%! assert (quorvmul (-2, [0.5 0; 0.25 0], 22, 2), [-1 0; -0.5 0]);
%! assert (quorvmul ([1; 2; 3], [4; 5; 6], 22, 1, "column"), [4; 10; 18]);
%! assert (size (quorvmul (zeros (0, 3), 1, 22, 2)), [0 2]);

% Each argument error; the exact operands bound the columns.
%!error <Usage: R = quorvmul\(A, B, mant_length, elem_count \[, 'column'\]\)> quorvmul (1, 2, 22)
%!error <Usage: R = quorvmul\(A, B, mant_length, elem_count \[, 'column'\]\)> quorvmul (1, 2, 22, 2, "Column")
%!error <Usage: R = quorvmul\(A, B, mant_length, elem_count \[, 'column'\]\)> [r, s] = quorvmul (1, 2, 22, 2)
%!error <mant_length must be a whole number from 1 to 53> quorvmul (1, 2, -1, 2)
%!error <elem_count must be a whole number from 1 to 524288 \(mant_length\*elem_count at most 524288\)> quorvmul (1, 2, 1, 524289)
%!error <A must be a full real double matrix, one number a row> quorvmul (int32 (1), 2, 22, 2)
%!error <B must be a full real double matrix, one number a row> quorvmul (1, complex (2, 0), 22, 2)
%!error <A is a column vector: pass one number as a row \(A.'\), or one-segment numbers with the option 'column'> quorvmul ([1; 2], 2, 22, 2)
%!error <B is a column vector: pass one number as a row \(B.'\), or one-segment numbers with the option 'column'> quorvmul (1, [1; 2], 22, 2)
%!error <B must have at least one column> quorvmul (1, zeros (3, 0), 22, 2)
%!error <A must have at most 23831 columns at this mant_length \(mant_length\*columns at most 524288\)> quorvmul (zeros (1, 23832), 2, 22, 2)
%!error <B must have at most 9892 columns at this mant_length \(mant_length\*columns at most 524288\)> quorvmul (1, zeros (1, 9893), 53, 2)
%!error <A must have at most 524288 columns at this mant_length \(mant_length\*columns at most 524288\)> quorvmul (zeros (1, 524289), 2, 1, 2)
%!error <A and B must have the same number of rows, or one of them a single row> quorvmul (ones (2, 1), ones (3, 1), 22, 2, "column")

% QUORVMUL  Correctly rounded products of Quorvin numbers, one number a row.
%
%   R = quorvmul(A, B, mant_length, elem_count)
%   R = quorvmul(A, B, mant_length, elem_count, 'column')
%
%   Each row of A and B holds one Quorvin number, segment 0 in column 1:
%   row i has the value A(i,1) + A(i,2)*2^-L + A(i,3)*2^-2L + ...,
%   L = mant_length, read exactly, in normal form or not (quorvsum's own
%   results too). Row i of R is the exact product of row i of A and row i
%   of B, rounded once to the nearest number of N segments, N = elem_count,
%   in the normal form str2quorv returns: the product correctly rounded to
%   L*N bits. Many numbers are multiplied in one call, and nothing is
%   printed.
%
%   Inputs
%     A, B         full real double matrices, one number a row, each of 1
%                  to floor(524288/L) columns (segments), as their exact
%                  values are formed in full (L*columns at most 524288);
%                  A and B may have different column counts. They have the
%                  same number of rows M, or one of them has a single row,
%                  which then stands for every row of the other (as
%                  implicit expansion does). No rows give no rows. A column
%                  vector of more than one element is refused, as quorvsum
%                  reads any vector as one number: pass one number as a row
%                  (A.'), or M one-segment numbers with the option 'column'.
%     mant_length  L, bits per segment of A, B and R: a whole number from 1
%                  to 53.
%     elem_count   N, the segments of each result: a whole number from 1 to
%                  floor(524288/L), so that a result has at most 524288
%                  bits (L*N).
%     'column'     (last, optional) reads a column vector of A or B as M
%                  one-segment numbers.
%   mant_length and elem_count are the first element of a non-empty full
%   real double array; a value that is not a whole number in range is an
%   error.
%
%   Output
%     R  an M-by-N double matrix, a result a row. With E the integer where
%        2^(E-1) <= |v| < 2^E for the exact result v, |v| is rounded to the
%        nearest multiple of 2^(E-L*N), ties to even (E grows by one where
%        that reaches 2^E), and the L*N bits of the result are cut into N
%        chunks of L bits: segment i is chunk i times 2^(E-L), with the
%        sign of v. Segment 0 holds the leading L bits. A chunk of zeros
%        gives +0, whatever the sign of v: zero is N zeros, all +0.
%        Special values are as in IEEE arithmetic. A number with a NaN
%        segment is NaN; one with infinite segments (and no NaN) is Inf or
%        -Inf, or NaN where they have both signs. 0 * Inf is NaN; a
%        product with an infinity is otherwise infinite, with the sign of
%        the product. A NaN result is [NaN 0 ... 0], an infinite one
%        [Inf 0 ... 0] or [-Inf 0 ... 0].
%
%   Limits
%     Beyond the double range (E > 1024 after rounding) segment 0 is Inf or
%     -Inf and the others are 0.
%     Below the normal range (E < L - 1074), where the segments' low bits
%     would fall below the smallest subnormal double, |v| is rounded to the
%     nearest multiple of 2^(L-1074-L*N) instead, ties to even, so that
%     every segment stays exact: segment 0 then has fewer than L
%     significant bits. A result that rounds to zero gives N zeros.
%     The rows of a call are bounded by memory alone; a number of the
%     largest sizes accepted takes well under a second.
%
%   Errors (the messages; Octave shows each after "quorvmul: ", MATLAB
%   after "Error using quorvmul")
%     Not four inputs besides 'column', or more than one output:
%       Usage: R = quorvmul(A, B, mant_length, elem_count [, 'column'])
%     mant_length not a whole number in range:
%       mant_length must be a whole number from 1 to 53
%     elem_count not a whole number in range (MOST is floor(524288/L)):
%       elem_count must be a whole number from 1 to MOST (mant_length*elem_count at most 524288)
%     A (likewise B) sparse, complex, not double, or of more than two
%     dimensions:
%       A must be a full real double matrix, one number a row
%     A a column vector of more than one element, without 'column':
%       A is a column vector: pass one number as a row (A.'), or one-segment numbers with the option 'column'
%     A of one row or more but no column:
%       A must have at least one column
%     A of more columns than floor(524288/L), MOST:
%       A must have at most MOST columns at this mant_length (mant_length*columns at most 524288)
%     A and B of different row counts, neither of them 1:
%       A and B must have the same number of rows, or one of them a single row
%     Not enough memory:
%       Out of memory. Type HELP MEMORY for your options.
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
%   See also quorvdiv, quorvadd, quorvsub, quorvsqrt, quorvround, quorvcmp,
%   str2quorv, quorv2str.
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

% QUORVSQRT  Correctly rounded square roots of Quorvin numbers, one a row.
%
%   R = quorvsqrt(A, mant_length, elem_count)
%   R = quorvsqrt(A, mant_length, elem_count, 'column')
%
%   Row i of R is the exact square root of row i of A, rounded once to the
%   nearest number of N segments, N = elem_count: the root correctly
%   rounded to L*N bits, L = mant_length. Many roots are taken in one
%   call.
%   The rows, the settings, the rounding, special values, limits and the
%   errors every arithmetic function shares: help quorvarith.
%
%   Inputs
%     A            one number a row, of 1 to floor(@max_number_bits@/L) columns
%                  (segments), as its exact values are formed in full
%                  (L*columns at most @max_number_bits@).
%     mant_length  L, bits per segment of A and R, 1 to @max_chunk_bits@.
%     elem_count   N, the segments of each result.
%     'column'     (last, optional) reads a column vector A as M one-segment
%                  numbers.
%
%   Output
%     R  an M-by-N double matrix, a root a row. The root of a negative
%        number or of -Inf is NaN, that of Inf is Inf, and that of zero is
%        zero, whatever its sign.
%
%   Limits
%     A root is never beyond the double range, and only the roots of
%     numbers far below the smallest double fall below the normal range.
%
%   Errors (the messages; Octave shows each after "quorvsqrt: ", MATLAB
%   after "Error using quorvsqrt"), besides those of help quorvarith
%     Not three inputs besides 'column', or more than one output:
%       Usage: R = quorvsqrt(A, mant_length, elem_count [, 'column'])
%     A of more columns than floor(@max_number_bits@/L), MOST:
%       A must have at most MOST columns at this mant_length (mant_length*columns at most @max_number_bits@)
%   The inputs are checked in the order mant_length, elem_count, A.
%
%   Examples
%     R = quorvsqrt([2.25 0], 4, 2)                 % [1.5 0]
%     R = quorvsqrt([4 0; 9 0], 22, 2)              % [2 0; 3 0]
%     R = quorvsqrt([4; -1; Inf], 22, 2, 'column')  % [2 0; NaN 0; Inf 0]
%     quorv2str(quorvsqrt(2, 22, 5), 22, 30)
%                                      % 1.41421356237309504880168872421e+00
%
%   See also quorvarith, quorvmul, quorvdiv, quorvadd, quorvsub, quorvround,
%   quorvcmp, str2quorv, quorv2str.
%
%   quorvsqrt @QUORVSUM_VERSION@, MIT License.

% Roots in the normal form, from operands of any form and length: sqrt(2)
% against its decimal digits read by str2quorv, and exact roots.
%!test
%! root2 = "1.41421356237309504880168872420969807856967187537694807317667973799073247846210703885038753432764157273501384623091229702492483605585073721264412149709993583141322266592750559275579995050115278206057147010955997160597027453459686201472851741864088919860955232923048430871432145083976260362799525140798968725339654633180882964062061525835239505474575028775996172983557522033753185701135437460340849884716";
%! assert (quorvsqrt ([2.25 0], 4, 2), [1.5 0]);
%! assert (quorvsqrt (2, 22, 5), str2quorv (root2, 22, 5));
%! assert (quorvsqrt ([2 0 0], 53, 20), str2quorv (root2, 53, 20));
%! assert (quorvsqrt (8, 1, 30), 2 * str2quorv (root2, 1, 30));
%! assert (quorvsqrt ([0.5 0], 53, 3), str2quorv (root2, 53, 3) / 2);
%! assert (quorv2str (quorvsqrt (2, 22, 5), 22, 30), "1.41421356237309504880168872421e+00");
%! q = str2quorv ("0.1", 22, 5);
%! assert (quorvsqrt (quorvmul (q, q, 22, 10), 22, 5), q);
%! assert (quorvsqrt ([4 -1 2^22], 22, 2), [2 0]);
%! assert (quorvsqrt ([1 -1], 22, 1), 1 - 2^-22);

% Ties to even, where the root is exact halfway, and the double root at
% L = 53 and N = 1, subnormal operands included.
%!test
%! assert (quorvsqrt (2.25, 1, 1), 2);
%! assert (quorvsqrt ([1+2^-52 2^-53], 53, 1), 1);
%! assert (quorvsqrt ([1+3*2^-52 9*2^-53], 53, 1), 1 + 2^-51);
%! assert (quorvsqrt ([1+3*2^-52 9*2^-53], 53, 2), [1+2^-52 1]);
%! rand ("state", 25);
%! x = rand (400, 1) .* 2 .^ round (2040 * rand (400, 1) - 1020);
%! x(1:20) = 2^-1074 * round (2^40 * rand (20, 1));
%! assert (quorvsqrt (x, 53, 1, "column"), sqrt (x));
%! assert (quorvsqrt (2^-1074, 53, 2), [2^-537 0]);
%! assert (quorvsqrt (realmax, 53, 1), sqrt (realmax));
%! assert (quorvsqrt ([zeros(1, 20) 2^-1074], 53, 1), 2^-1067);
%! assert (quorvsqrt ([zeros(1, 20) 2^-1073], 53, 1), 181 * 2^-1074);

% Zero has no sign; negative numbers and special values.
%!test
%! assert (num2hex (quorvsqrt (-0, 22, 2)), repmat ("0000000000000000", 2, 1));
%! assert (num2hex (quorvsqrt ([1 -2^22], 22, 3)), repmat ("0000000000000000", 3, 1));
%! r = quorvsqrt ([-1; -Inf; Inf; NaN; -2^-1074; 4], 22, 2, "column");
%! assert (r, [NaN 0; NaN 0; Inf 0; NaN 0; NaN 0; 2 0]);
%! assert (quorvsqrt ([1 -2^23], 22, 2), [NaN 0]);
%! assert (quorvsqrt ([Inf -Inf], 22, 3), [NaN 0 0]);

% Rows: many, a column of one-segment numbers, none.
%!test
%! assert (quorvsqrt ([4 0; 9 0; 0.25 0], 22, 2), [2 0; 3 0; 0.5 0]);
%! assert (quorvsqrt ([4; 9; 16], 22, 1, "column"), [2; 3; 4]);
%! assert (quorvsqrt (4, 22, 2, "column"), [2 0]);
%! assert (size (quorvsqrt (zeros (0, 2), 22, 3)), [0 3]);

% Each argument error; the exact operand bounds the columns.
%!error <Usage: R = quorvsqrt\(A, mant_length, elem_count \[, 'column'\]\)> quorvsqrt (1, 22)
%!error <Usage: R = quorvsqrt\(A, mant_length, elem_count \[, 'column'\]\)> quorvsqrt (1, 22, 2, 3)
%!error <Usage: R = quorvsqrt\(A, mant_length, elem_count \[, 'column'\]\)> quorvsqrt (1, 22, "column")
%!error <Usage: R = quorvsqrt\(A, mant_length, elem_count \[, 'column'\]\)> [r, s] = quorvsqrt (1, 22, 2)
%!error <mant_length must be a whole number from 1 to 53> quorvsqrt (1, 0, 2)
%!error <mant_length must be a whole number from 1 to 53> quorvsqrt (1, sparse (22), 2)
%!error <elem_count must be a whole number from 1 to 9892 \(mant_length\*elem_count at most 524288\)> quorvsqrt (1, 53, 9893)
%!error <A must be a full real double matrix, one number a row> quorvsqrt (single (4), 22, 2)
%!error <A must be a full real double matrix, one number a row> quorvsqrt (complex (4, 0), 22, 2)
%!error <A is a column vector: pass one number as a row \(A.'\), or one-segment numbers with the option 'column'> quorvsqrt ([4; 9], 22, 2)
%!error <A must have at least one column> quorvsqrt (zeros (2, 0), 22, 2)
%!error <A must have at most 23831 columns at this mant_length \(mant_length\*columns at most 524288\)> quorvsqrt (zeros (1, 23832), 22, 2)
%!error <A must have at most 524288 columns at this mant_length \(mant_length\*columns at most 524288\)> quorvsqrt (zeros (1, 524289), 1, 2)

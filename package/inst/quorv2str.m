% QUORV2STR  The decimal value of a Quorvin number, exact or rounded.
%
%   s = quorv2str(q, mant_length)
%   s = quorv2str(q, mant_length, digits)
%   s = quorv2str(q, mant_length, 'shortest')
%   s = quorv2str(q, mant_length, 'shortest', elem_count)
%   s = quorv2str(q, mant_length, 'fixed', places)
%   c = quorv2str(Q, mant_length [, digits | 'shortest' [, elem_count] | 'fixed', places])
%
%   A Quorvin number is a vector of doubles, segment 0 first, whose value is
%   q(1) + q(2)*2^-L + q(3)*2^-2L + ..., L = mant_length, as quorvsum reads
%   it. Such a sum of doubles scaled by powers of two has a finite decimal
%   expansion: with two inputs quorv2str writes all of it, with three it
%   rounds it to digits significant digits. 'shortest' writes the fewest
%   digits that str2quorv reads back as the number, and 'fixed' rounds to
%   places decimals after the point.
%
%   Many numbers a call: a matrix Q of more than one row and more than one
%   column holds one number a row, segment 0 in column 1; c is a
%   size(Q,1)-by-1 cell of char rows, c{i} what quorv2str(Q(i,:), ...)
%   gives. A Q of no rows and more than one column gives a 0-by-1 cell. Any
%   vector, row or column, is one number.
%
%   Inputs
%     q            real double 1-by-N or N-by-1 vector, 1 <= N <= @max_segments@.
%     Q            real double M-by-N matrix, M ~= 1, 2 <= N <= @max_segments@:
%                  each row a number of N segments, to which the limits
%                  below apply one by one.
%                  Any doubles: q (a row of Q) need not be in normal form,
%                  and its segments may have any signs, be subnormal,
%                  infinite or NaN.
%     mant_length  L, bits per segment: a whole number from 1 to @max_mant_length@.
%     digits       significant digits of the rounded form: a whole number
%                  from 1 to @max_digits@, and beyond @free_segments@ segments with
%                  digits*N at most @max_digit_work@ (a value close to a rounding
%                  boundary may need every segment at the digits'
%                  precision).
%     elem_count   N of the shortest form's format, when given: a whole
%                  number from 1 to floor(@max_number_bits@/L) (1 for a larger L).
%     places       decimals after the point of the fixed form: a whole
%                  number from 0 to @max_digits@.
%   mant_length, digits and places are the first element of a non-empty
%   full real double array; a value that is not a whole number in range is
%   an error. 'shortest' and 'fixed' are char rows, in lower case.
%
%   Output
%     s  a 1-by-n char row; for a matrix Q, c{i} is that of row i.
%        Two inputs, the exact value: an optional "-", the integer digits
%        (no leading zeros; "0" when the integer part is zero), then "." and
%        the fraction digits without trailing zeros; no "." for a whole
%        number. Zero is "0", whatever the signs of its zeros.
%        Three inputs: the value rounded to nearest, ties to even, to
%        digits significant digits, written as C's %.*e writes it:
%        d.ddd...e+XX with digits-1 decimals (no "." when digits is 1) and
%        an exponent of at least two digits. Zero is 0.000e+00 with
%        digits-1 zeros.
%        'shortest': the number of the format (mant_length, N), N the
%        elem_count given or else the segments of q (numel(q), or
%        size(Q,2)), nearest the value of q, as
%        str2quorv(quorv2str(q, L), L, N) gives it (q itself when q is in
%        normal form, as str2quorv and the arithmetic return numbers): the
%        decimal with the fewest significant digits that str2quorv(s, L, N)
%        reads back as that number and, of those, the one nearest it (ties
%        to even), written as the rounded form writes its digits, with no
%        trailing zeros: 1e-01 for str2quorv('0.1', 22, 5). Zero is 0e+00,
%        and a number past the range Inf or -Inf.
%        'fixed': the value rounded to nearest, ties to even, to places
%        decimals, written as C's %.*f writes it: an optional "-" (kept
%        where a negative value rounds to zero, as in -0.0), the integer
%        digits, then "." and places digits (no "." for places 0).
%        Infinite and NaN segments add as IEEE doubles do: any NaN gives
%        "NaN", infinities of one sign "Inf" or "-Inf", infinities of both
%        signs "NaN".
%
%   Limits
%     The exact form is refused when it would be longer than @max_text@
%     characters, as it is for a large mant_length times N or for extreme
%     exponents: the message gives its length (or a lower bound of it) and
%     asks for digits. The rounded form has no such limit: it is worked out
%     without the exact form, for any mant_length and N: only the leading
%     segments are summed, as many as the digits need. The largest calls
%     end in about a second a number.
%     The shortest and fixed forms work on the exact value, and are
%     refused as the exact form is where it would be that long.
%
%   Errors (the messages; Octave shows each after "quorv2str: ", MATLAB
%   after "Error using quorv2str")
%     Not two or three inputs, or more than one output:
%       Usage: s = quorv2str(q, mant_length) or s = quorv2str(q, mant_length, digits)
%     q empty, sparse, complex, not double, or of more than two
%     dimensions; a matrix of rows without columns:
%       q must be a non-empty full real double vector
%     q longer than @max_segments@:
%       q must have at most @max_segments@ elements
%     Q wider than @max_segments@:
%       q must have at most @max_segments@ columns
%     mant_length not a whole number in range:
%       mant_length must be a whole number from 1 to @max_mant_length@
%     digits not a whole number in range (MOST is @max_digits@, or beyond @free_segments@
%     segments the smaller of @max_digits@ and floor(@max_digit_work@/N)):
%       digits must be a whole number from 1 to MOST (digits*numel(q) at most @max_digit_work@ beyond @free_segments@ elements)
%     the same for a matrix Q, N its columns:
%       digits must be a whole number from 1 to MOST (digits*size(q,2) at most @max_digit_work@ beyond @free_segments@ columns)
%     elem_count of the shortest form not a whole number in range (MOST is
%     floor(@max_number_bits@/L), or 1):
%       elem_count must be a whole number from 1 to MOST (mant_length*elem_count at most @max_number_bits@)
%     places not a whole number in range:
%       places must be a whole number from 0 to @max_digits@
%     The exact form too long (LENGTH is a number):
%       The exact value has at least LENGTH characters, more than @max_text@; pass digits for a rounded form
%     The same for row ROW of a matrix Q, which ends the call:
%       The exact value of row ROW has at least LENGTH characters, more than @max_text@; pass digits for a rounded form
%
%   Examples
%     quorv2str([1.5 0.25], 4)         % 1.515625, that is 1.5 + 0.25*2^-4
%     quorv2str([-3 0], 22)            % -3
%     quorv2str([1.5 0.25], 4, 3)      % 1.52e+00
%     quorv2str([0 0], 22, 4)          % 0.000e+00
%     quorv2str(quorvsum(str2quorv('0.1', 22, 5), str2quorv('0.2', 22, 5)), 22, 30)
%                                      % 3.00000000000000000000000000000e-01
%     quorv2str([1.5 0.25; -3 0], 4)   % {'1.515625'; '-3'}
%     quorv2str(str2quorv('0.1', 22, 5), 22, 'shortest')     % 1e-01
%     quorv2str(0.1, 53, 'shortest')   % 1e-01, the double nearest 0.1
%     quorv2str([0.1 0], 53, 'shortest')
%                                      % 1.00000000000000005551115123125783e-01
%     quorv2str([1.5 0.25], 4, 'fixed', 3)                   % 1.516
%
%   See also str2quorv, quorvsum.
%
%   quorv2str @QUORVSUM_VERSION@, MIT License.

% The exact form: every digit, no trailing zeros, no point for a whole
% number, one "0" for zero whatever its signs; the output a char row.
%!test
%! assert (quorv2str ([1.5 0.25], 4), "1.515625");
%! assert (quorv2str ([1.5; 0.25], 4), "1.515625");
%! assert (quorv2str ([-3 0], 22), "-3");
%! assert (quorv2str ([-0 0 -0], 22), "0");
%! assert (quorv2str (-0.5, 1), "-0.5");
%! s = quorv2str (2^-1074, 22);
%! assert (size (s), [1 1076]);
%! assert (s([1:2 end-9:end]), "0.3447265625");
%! assert (strncmp (s, ["0." repmat("0", 1, 323) "494065645841246544"], 343));
%! assert (class (quorv2str (1, 1)), "char");

% Segments scaled by 2^-L each, in normal form or not, of mixed signs.
%!test
%! assert (quorv2str ([1 1], 1), "1.5");
%! assert (quorv2str ([1 -1], 1), "0.5");
%! assert (quorv2str ([1 1 1], 2), "1.3125");
%! assert (quorv2str ([2^60 -2^60], 60), "1152921504606846975");

% The rounded form: %.*e, ties to even, at least two exponent digits, no
% point for one digit.
%!test
%! assert (quorv2str ([1.5 0.25], 4, 3), "1.52e+00");
%! assert (quorv2str ([1.5 0.25], 4, 10), "1.515625000e+00");
%! assert (quorv2str ([0 0], 22, 4), "0.000e+00");
%! assert (quorv2str (0, 22, 1), "0e+00");
%! assert (quorv2str (0.125, 1, 2), "1.2e-01");
%! assert (quorv2str (0.375, 1, 2), "3.8e-01");
%! assert (quorv2str (2.5, 1, 1), "2e+00");
%! assert (quorv2str (3.5, 1, 1), "4e+00");
%! assert (quorv2str (9.96, 22, 2), "1.0e+01");
%! assert (quorv2str (-1e300, 22, 3), "-1.00e+300");
%! assert (quorv2str (2^-1074, 22, 17), "4.9406564584124654e-324");

% A sum of quorvsum, read back: the exact sum of the operands.
%!test
%! a = str2quorv ("0.1", 22, 5);
%! b = str2quorv ("0.2", 22, 5);
%! assert (quorv2str (quorvsum (a, b), 22, 30), "3.00000000000000000000000000000e-01");

% Infinities and NaNs add as IEEE doubles do, in both forms.
%!test
%! assert (quorv2str ([1 NaN], 22), "NaN");
%! assert (quorv2str ([Inf 1], 22), "Inf");
%! assert (quorv2str ([-Inf 0], 22, 5), "-Inf");
%! assert (quorv2str ([Inf -Inf], 22), "NaN");
%! assert (quorv2str ([Inf 1 NaN], 22, 3), "NaN");

% An exact form beyond @max_text@ characters is refused; the rounded form of
% the same value is not.
%!error <The exact value has at least [0-9]+ characters, more than 500000; pass digits for a rounded form> quorv2str ([1 1], 1073741823)
%!test
%! assert (quorv2str ([1 1], 1073741823, 5), "1.0000e+00");

% A matrix: one number a row, a cell column of what each row alone gives;
% no rows, no texts. Any vector is one number.
%!test
%! c = quorv2str ([1.5 0.25; -3 0; Inf 1], 4);
%! assert (iscellstr (c) && isequal (size (c), [3 1]));
%! assert (c, {"1.515625"; "-3"; "Inf"});
%! assert (quorv2str ([1.5 0.25; 0 0], 4, 3), {"1.52e+00"; "0.00e+00"});
%! Q = [1 1 1; 1 -1 0.5; 0.125 0 -0];
%! for i = 1:3
%!   assert (quorv2str (Q, 2){i}, quorv2str (Q(i,:), 2));
%!   assert (quorv2str (Q, 2, 7){i}, quorv2str (Q(i,:), 2, 7));
%! end
%! assert (size (quorv2str (zeros (0, 3), 22)), [0 1]);
%! assert (iscell (quorv2str (zeros (0, 3), 22, 5)));
%! assert (quorv2str ([1.5; 0.25], 4), "1.515625");
%!error <The exact value of row 2 has at least [0-9]+ characters, more than 500000; pass digits for a rounded form> quorv2str ([1 0; 1 1], 1073741823)
%!error <digits must be a whole number from 1 to 200000 \(digits\*size\(q,2\) at most 268435456 beyond 16384 columns\)> quorv2str ([1 0; 1 1], 22, 0)

% The shortest form: the fewest digits that read back, the nearest of
% those; the number of the format nearest a row not in normal form.
%!test
%! assert (quorv2str (str2quorv ("0.1", 22, 5), 22, "shortest"), "1e-01");
%! assert (quorv2str (0.1, 53, "shortest"), "1e-01");
%! assert (quorv2str (1/3, 53, "shortest"), "3.333333333333333e-01");
%! assert (quorv2str (2^-1074, 53, "shortest"), "5e-324");
%! assert (quorv2str ([1 1], 1, "shortest"), "1.5e+00");
%! assert (quorv2str ([-0 0], 22, "shortest"), "0e+00");
%! assert (quorv2str ([1 2^-60], 53, "shortest"), "1e+00");
%! assert (quorv2str ([-Inf 1], 22, "shortest"), "-Inf");
%! assert (quorv2str ([1.5 0; 0.25 0], 53, "shortest"), {"1.5e+00"; "2.5e-01"});
%! assert (quorv2str ([0.1 0; 1 2^-60], 53, "shortest", 1), {"1e-01"; "1e+00"});
%! q = str2quorv ("3.14159265358979323846264338327950288", 22, 5);
%! s = quorv2str (q, 22, "shortest");
%! assert (str2quorv (s, 22, 5), q);
%! assert (! isequal (str2quorv (quorv2str (q, 22, numel (strrep (s(1:end-4), ".", "")) - 1), 22, 5), q));

% The fixed form: places decimals, ties to even, the sign of a negative
% value kept.
%!test
%! assert (quorv2str ([1.5 0.25], 4, "fixed", 3), "1.516");
%! assert (quorv2str ([1.5 0.25], 4, "fixed", 0), "2");
%! assert (quorv2str (0.125, 53, "fixed", 2), "0.12");
%! assert (quorv2str (-0.04, 53, "fixed", 1), "-0.0");
%! assert (quorv2str ([Inf 0; 1 0], 22, "fixed", 2), {"Inf"; "1.00"});
%!error <places must be a whole number from 0 to 200000> quorv2str (1, 22, "fixed", -1)
%!error <Usage: s = quorv2str\(q, mant_length\)> quorv2str (1, 22, "shortest", 1, 1)
%!error <elem_count must be a whole number from 1 to 9892 \(mant_length\*elem_count at most 524288\)> quorv2str (1, 53, "shortest", 0)

% Each argument error.
%!error <Usage: s = quorv2str\(q, mant_length\)> quorv2str ([1 0])
%!error <Usage: s = quorv2str\(q, mant_length\)> quorv2str ([1 0], 22, 5, 1)
%!error <Usage: s = quorv2str\(q, mant_length\)> [s, t] = quorv2str ([1 0], 22)
%!error <q must be a non-empty full real double vector> quorv2str ([], 22)
%!error <q must be a non-empty full real double vector> quorv2str (ones (2, 2, 2), 22)
%!error <q must be a non-empty full real double vector> quorv2str (zeros (2, 0), 22)
%!error <q must be a non-empty full real double vector> quorv2str (single ([1 0]), 22)
%!error <q must be a non-empty full real double vector> quorv2str (complex (1, 1), 22)
%!error <q must be a non-empty full real double vector> quorv2str (sparse ([1 0]), 22)
%!error <q must be a non-empty full real double vector> quorv2str ("1", 22)
%!error <mant_length must be a whole number from 1 to 1073741823> quorv2str (1, 0)
%!error <mant_length must be a whole number from 1 to 1073741823> quorv2str (1, 2.5)
%!error <mant_length must be a whole number from 1 to 1073741823> quorv2str (1, 2^30)
%!error <mant_length must be a whole number from 1 to 1073741823> quorv2str (1, NaN)
%!error <mant_length must be a whole number from 1 to 1073741823> quorv2str (1, [])
%!error <digits must be a whole number from 1 to 200000 \(digits\*numel\(q\) at most 268435456 beyond 16384 elements\)> quorv2str (1, 22, 0)
%!error <digits must be a whole number from 1 to 200000 \(digits\*numel\(q\) at most 268435456 beyond 16384 elements\)> quorv2str (1, 22, 200001)
%!error <digits must be a whole number from 1 to 268 \(digits\*numel\(q\) at most 268435456 beyond 16384 elements\)> quorv2str (zeros (1, 1e6), 22, 269)
%!error <digits must be a whole number from 1 to 200000 \(digits\*numel\(q\) at most 268435456 beyond 16384 elements\)> quorv2str (1, 22, "5")

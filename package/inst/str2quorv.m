% STR2QUORV  The Quorvin number nearest to a decimal number.
%
%   q = str2quorv(s, mant_length, elem_count)
%   Q = str2quorv(C, mant_length, elem_count)
%
%   A Quorvin number is a vector of doubles, segment 0 first, whose value is
%   q(1) + q(2)*2^-L + q(3)*2^-2L + ..., L = mant_length. str2quorv reads
%   the decimal number in s exactly, without going through a double, and
%   returns the N-segment number nearest to it, N = elem_count, in the
%   normal form quorvsum returns: quorv2str(str2quorv(s, L, N), L) is the
%   exact value of that nearest number.
%
%   Many numbers a call: for a cell array C of char rows, of any shape,
%   Q is a numel(C)-by-N double matrix whose row i is
%   str2quorv(C{i}, mant_length, elem_count), the elements taken in
%   storage order (C(:)). An empty C gives a 0-by-N matrix.
%
%   Inputs
%     s            a char row vector holding a decimal number: blanks
%                  (space, tab, newline, carriage return, vertical tab, form
%                  feed) around it are allowed, then an optional sign,
%                  digits with an optional "." (at least one digit), and an
%                  optional exponent "e" or "E" with an optional sign, as in
%                  '-12.5e-3', '.5', '7.' or ' 1E+30 '. Exponents of any
%                  length are read. 'Inf', '-Inf' and 'NaN' are accepted in
%                  any case.
%     mant_length  L, bits per segment: a whole number from 1 to @max_chunk_bits@ (a
%                  double holds no more).
%     elem_count   N, the number of segments: a whole number from 1 to
%                  floor(@max_number_bits@/L), so that the number has at most @max_number_bits@
%                  bits (L*N).
%   mant_length and elem_count are the first element of a non-empty full
%   real double array; a value that is not a whole number in range is an
%   error.
%
%   Output
%     q  a 1-by-N double row; for a cell C, row i of Q is that of C{i}.
%        With E the integer where 2^(E-1) <= |v| < 2^E for the value v of s, |v| is rounded to the nearest multiple of
%        2^(E-L*N), ties to even (E grows by one where that reaches 2^E),
%        and the L*N bits of the result are cut into N chunks of L bits:
%        segment i is chunk i times 2^(E-L), with the sign of v. Segment 0
%        holds the leading L bits. A chunk of zeros gives +0, whatever the
%        sign of v.
%        Zero (and '-0') gives N zeros, all +0.
%        'Inf' gives [Inf 0 ... 0], '-Inf' [-Inf 0 ... 0], and 'NaN' (any
%        sign) [NaN 0 ... 0].
%
%   Limits
%     Beyond the double range (E > 1024 after rounding) segment 0 is Inf or
%     -Inf and the others are 0.
%     The largest calls (@max_number_bits@ bits from the longest texts that matter,
%     about 160000 significant digits) end in about a second.
%     Below the normal range (E < L - 1074), where the segments' low bits
%     would fall below the smallest subnormal double, |v| is rounded to the
%     nearest multiple of 2^(L-1074-L*N) instead, ties to even, so that
%     every segment stays exact: segment 0 then has fewer than L significant
%     bits, and the result is not in normal form. A value that rounds to
%     zero gives N zeros.
%
%   Errors (the messages; Octave shows each after "str2quorv: ", MATLAB
%   after "Error using str2quorv")
%     Not three inputs, or more than one output:
%       Usage: q = str2quorv(s, mant_length, elem_count)
%     s not a char array of at most one row:
%       s must be a char row vector
%     an element of C not a char array of at most one row (K is its index
%     in storage order, from 1):
%       C{K} must be a char row vector
%     s not a decimal number (TEXT is s as given, cut to its first 40
%     characters followed by "..." when longer, a NUL character shown as
%     \0):
%       'TEXT' is not a decimal number
%     the same for the text of C{K}:
%       'TEXT' in C{K} is not a decimal number
%     mant_length not a whole number in range:
%       mant_length must be a whole number from 1 to @max_chunk_bits@
%     elem_count not a whole number in range (MOST is floor(@max_number_bits@/L)):
%       elem_count must be a whole number from 1 to MOST (mant_length*elem_count at most @max_number_bits@)
%
%   Examples
%     q = str2quorv('1.515625', 4, 2)  % [1.5 0.25]: 1.5 + 0.25*2^-4
%     q = str2quorv('0.1', 22, 5);     % 0.1 to 110 bits
%     quorv2str(q, 22)                 % its exact value, 0.0999...9375
%     quorv2str(quorvsum(str2quorv('0.1', 22, 5), str2quorv('0.2', 22, 5)), 22, 30)
%                                      % 3.00000000000000000000000000000e-01
%     Q = str2quorv({'1.515625'; '-3'}, 4, 2)  % [1.5 0.25; -3 0]
%
%   See also quorv2str, quorvsum.
%
%   str2quorv @QUORVSUM_VERSION@, MIT License.

% Values read exactly, in the normal form: segment 0 the leading L bits,
% each further segment the next L bits at the same scale.
%!test
%! assert (str2quorv ("1.515625", 4, 2), [1.5 0.25]);
%! assert (num2hex (str2quorv ("0.1", 22, 5)), ["3fb9999980000000"; "3f99999800000000"; ...
%!   "3fb9999980000000"; "3f99999800000000"; "3fb9999980000000"]);
%! assert (str2quorv (" -1.5e0\t", 22, 2), [-1.5 0]);
%! assert (str2quorv (".5", 22, 3), [0.5 0 0]);
%! assert (str2quorv ("+7.", 22, 1), 7);
%! assert (str2quorv ("25E-2", 53, 1), 0.25);
%! assert (str2quorv ("1.7976931348623157e308", 53, 1), realmax);
%! assert (size (str2quorv ("1", 22, 7)), [1 7]);

% Rounding to nearest, ties to even, and a carry into a new leading bit.
%!test
%! assert (str2quorv ("1.5", 1, 2), [1 1]);
%! assert (str2quorv ("1.25", 1, 2), [1 0]);
%! assert (str2quorv ("1.2500000000000000000001", 1, 2), [1 1]);
%! assert (str2quorv ("1.75", 1, 2), [2 0]);
%! tie_down = "1.0000000000000000000000000000000123259516440783094595582588325435348386438505485784844495356082916259765625";  % 1 + 2^-106
%! tie_up = "1.0000000000000000000000000000000369778549322349283786747764976306045159315516457354533486068248748779296875";  % 1 + 3*2^-106
%! assert (str2quorv (tie_down, 53, 2), [1 0]);
%! assert (str2quorv ([tie_down "1"], 53, 2), [1 2^-52]);
%! assert (str2quorv (tie_up, 53, 2), [1 2^-51]);

% Round trips: the exact value written back reads as the same number.
%!test
%! q = str2quorv ("0.1", 22, 5);
%! s = quorv2str (q, 22);
%! assert (s, "0.09999999999999999999999999999999998074070055612764146944022057415072681461898351784611804760061204433441162109375");
%! assert (str2quorv (s, 22, 5), q);
%! s = quorv2str ([1 -2^-30], 53);
%! q = str2quorv (s, 53, 2);
%! assert (q, [1-2^-53 1-2^-30]);
%! assert (quorv2str (q, 53), s);

% Zero, infinities and NaN; beyond the double range and below it.
%!test
%! assert (num2hex (str2quorv ("-0", 22, 2)), ["0000000000000000"; "0000000000000000"]);
%! assert (num2hex (str2quorv ("0e999", 22, 1)), "0000000000000000");
%! assert (str2quorv (" iNf ", 22, 3), [Inf 0 0]);
%! assert (str2quorv ("-Inf", 22, 2), [-Inf 0]);
%! q = str2quorv ("-nan", 22, 2);
%! assert (isnan (q(1)) && q(2) == 0);
%! assert (str2quorv ("1e400", 22, 2), [Inf 0]);
%! assert (str2quorv ("-1.7976931348623159e308", 53, 1), -Inf);
%! assert (str2quorv ("1e99999999999999999999999", 22, 2), [Inf 0]);
%! assert (num2hex (str2quorv ("-1e-400", 22, 2)), ["0000000000000000"; "0000000000000000"]);
%! assert (num2hex (str2quorv ("1e-99999999999999999999999", 22, 1)), "0000000000000000");
%! assert (num2hex (str2quorv ("1e-320", 22, 2)), ["00000000000007e8"; "000000000001712f"]);

% A cell of texts: one number a row, each what its text alone gives, in
% storage order; no texts, no rows.
%!test
%! assert (str2quorv ({"1.515625"; "-3"}, 4, 2), [1.5 0.25; -3 0]);
%! C = {"0.1", "1e-320"; "-Inf", " 7. "};
%! Q = str2quorv (C, 22, 5);
%! assert (size (Q), [4 5]);
%! for i = 1:4
%!   assert (num2hex (Q(i,:)), num2hex (str2quorv (C{i}, 22, 5)));
%! end
%! assert (size (str2quorv ({}, 22, 5)), [0 5]);
%! assert (size (str2quorv (cell (1, 0), 53, 2)), [0 2]);
%! s = quorv2str ([1.5 0.25; -3 0], 4);
%! assert (str2quorv (s, 4, 2), [1.5 0.25; -3 0]);
%!error <C\{2\} must be a char row vector> str2quorv ({"1", 2}, 22, 5)
%!error <C\{1\} must be a char row vector> str2quorv ({["1"; "2"]}, 22, 5)
%!error <'abc' in C\{3\} is not a decimal number> str2quorv ({"1", "2", "abc"}, 22, 5)
%!error <mant_length must be a whole number from 1 to 53> str2quorv ({"abc"}, 54, 5)

% Each argument error; a long text is quoted by its first 40 characters.
%!error <Usage: q = str2quorv\(s, mant_length, elem_count\)> str2quorv ("1", 22)
%!error <Usage: q = str2quorv\(s, mant_length, elem_count\)> str2quorv ("1", 22, 5, 1)
%!error <Usage: q = str2quorv\(s, mant_length, elem_count\)> [q, r] = str2quorv ("1", 22, 5)
%!error <s must be a char row vector> str2quorv (1, 22, 5)
%!error <s must be a char row vector> str2quorv (["1"; "2"], 22, 5)
%!error <'abc' is not a decimal number> str2quorv ("abc", 22, 5)
%!error <'' is not a decimal number> str2quorv ("", 22, 5)
%!error <' ' is not a decimal number> str2quorv (" ", 22, 5)
%!error <'1e' is not a decimal number> str2quorv ("1e", 22, 5)
%!error <'\.' is not a decimal number> str2quorv (".", 22, 5)
%!error <'1\.2\.3' is not a decimal number> str2quorv ("1.2.3", 22, 5)
%!error <'0x10' is not a decimal number> str2quorv ("0x10", 22, 5)
%!error <'- 1' is not a decimal number> str2quorv ("- 1", 22, 5)
%!error <'infinity' is not a decimal number> str2quorv ("infinity", 22, 5)
%!error <'1234567890123456789012345678901234567890\.\.\.' is not a decimal number> str2quorv ([repmat("1234567890", 1, 4) "x"], 22, 5)
%!error <mant_length must be a whole number from 1 to 53> str2quorv ("1", 54, 5)
%!error <mant_length must be a whole number from 1 to 53> str2quorv ("1", 0, 5)
%!error <mant_length must be a whole number from 1 to 53> str2quorv ("1", 22.5, 5)
%!error <elem_count must be a whole number from 1 to 23831 \(mant_length\*elem_count at most 524288\)> str2quorv ("1", 22, 0)
%!error <elem_count must be a whole number from 1 to 23831 \(mant_length\*elem_count at most 524288\)> str2quorv ("1", 22, 23832)
%!error <elem_count must be a whole number from 1 to 9892 \(mant_length\*elem_count at most 524288\)> str2quorv ("1", 53, 9893)
%!error <elem_count must be a whole number from 1 to 23831 \(mant_length\*elem_count at most 524288\)> str2quorv ("1", 22, [])

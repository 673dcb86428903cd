% QUORVMATH  Correctly rounded elementary functions of Quorvin numbers, one a row.
%
%   R = quorvmath(F, X, mant_length, elem_count)
%   R = quorvmath(F, X, Y, mant_length, elem_count)
%   R = quorvmath(F, X, K, mant_length, elem_count)
%   R = quorvmath(F, mant_length, elem_count)
%   [R, E] = quorvmath('frexp', X, mant_length, elem_count)
%   R = quorvmath(..., 'column')
%
%   Row i of R is the function named F (a char row, below) of row i of X,
%   and of row i of Y or element i of K, its exact value rounded once to
%   the nearest number of N segments, N = elem_count: the function
%   correctly rounded to L*N bits, L = mant_length, ties to even. Many
%   numbers are taken in one call. A constant is a single row.
%   The rows, the settings, the rounding, the special values of the
%   operands, the range and the errors the functions share with the
%   arithmetic: help quorvarith.
%
%   Functions (F), with their domains and special values, as C's (C99,
%   Annex F) and MPFR's, or MATLAB's where it has the function
%     Exponentials and logarithms, of X
%       'exp'     e^x; exp(-Inf) = 0, exp(Inf) = Inf, exp(0) = 1
%       'expm1'   e^x - 1; expm1(-Inf) = -1
%       'exp2'    2^x, 2^k exact for whole k; exp2(-Inf) = 0
%       'exp10'   10^x, 10^k exact for whole k >= 0; exp10(-Inf) = 0
%       'log'     natural logarithm; x < 0 (and -Inf) NaN, log(0) = -Inf,
%                 log(1) = 0, log(Inf) = Inf
%       'log1p'   log(1 + x); x < -1 NaN, log1p(-1) = -Inf
%       'log2'    base 2, log2(2^k) = k exactly; the domain of log
%       'log10'   base 10, log10(10^k) = k exactly; the domain of log
%     Powers and roots
%       'pow'     x^y (X, Y), as C's pow: pow(x, 0) = 1 and pow(1, y) = 1
%                 for every x and y, NaN too; x < 0 with y not whole NaN;
%                 pow(0, y) = Inf for y < 0 (-Inf for -0 and odd y); the
%                 limits for infinite x or y (pow(-1, +-Inf) = 1)
%       'pown'    x^k for whole k (X, K), as pow of that k; pown(x, 0) = 1
%       'nthroot' the real k-th root of x (X, K), as MATLAB's nthroot: the
%                 negative root for x < 0 and odd k; NaN for x < 0 and
%                 even k (which MATLAB refuses) and for k = 0, as MPFR's
%                 rootn; for k < 0 the reciprocal of the -k-th root
%       'cbrt'    the real cube root, cbrt(-8) = -2
%       'hypot'   sqrt(x^2 + y^2) (X, Y); Inf where x or y is infinite,
%                 even if the other is NaN
%     Trigonometric functions, of angles in radians, each X read exactly
%       'sin', 'cos', 'tan'  NaN for infinite x; cos(0) = 1
%       'asin', 'acos'       |x| <= 1, NaN beyond; acos(1) = 0
%       'atan'               atan(+-Inf) = +-pi/2
%       'atan2'   the angle of the point (x, y), from -pi to pi, with Y
%                 FIRST: quorvmath('atan2', Y, X, ...), as C's atan2(y, x);
%                 atan2(+-0, x) = +-pi for x < 0 or x = -0, +-0 for x > 0
%                 or x = +0; atan2(y, 0) = pi/2 with the sign of y (not
%                 0); atan2(+-Inf, Inf) = +-pi/4, atan2(+-Inf, -Inf) =
%                 +-3*pi/4
%     Hyperbolic functions, of X
%       'sinh', 'cosh', 'tanh'  sinh(+-Inf) = +-Inf, cosh(+-Inf) = Inf,
%                 tanh(+-Inf) = +-1, cosh(0) = 1
%       'asinh'   of any x
%       'acosh'   x >= 1, NaN below; acosh(1) = 0
%       'atanh'   |x| < 1; atanh(+-1) = +-Inf, NaN beyond
%     Constants, no X
%       'pi', 'e', 'ln2'  pi, e = exp(1) and log(2)
%     Exact operations, of X
%       'floor', 'ceil'  the greatest whole number <= x, the least >= x
%       'fix'     toward zero
%       'round'   to nearest, halves away from zero, as MATLAB's round
%       'mod'     x - floor(x/y)*y (X, Y), as MATLAB's mod: the sign of y,
%                 mod(x, 0) = x for every x (Inf and NaN too); else NaN
%                 for infinite x or y
%       'rem'     x - fix(x/y)*y (X, Y), as MATLAB's rem: the sign of x,
%                 rem(x, 0) = NaN; NaN for infinite x or y
%       'ldexp'   x*2^k (X, K)
%       'frexp'   [R, E]: R*2^E = x rounded to L*N bits, with E whole and
%                 0.5 <= |R| < 1; R = x and E = 0 for a zero, an
%                 infinity or NaN
%   Each of them of NaN is NaN, but where the list says otherwise; the
%   rounding functions keep infinities.
%
%   Rounding
%     Each result is the function's exact value at the exact value of the
%     row (and of Y's row or K's element), rounded once, ties to even, in
%     the normal form str2quorv returns (help quorvarith: Rounding, Limits):
%     beyond the double range [+-Inf 0 ... 0], below the normal range on
%     the grid 2^(L-1074-L*N), zero as N zeros, all +0. An exact result
%     (exp(0), log2(8), pow(4, 0.5), floor(x), ...) is given exactly where
%     it fits in L*N bits, and rounded once where it does not.
%     A row of -0 segments alone is -0, as IEEE addition of its segments
%     makes it: its sign counts where a function tells zeros apart
%     (atan2, pow, pown, nthroot), though a zero result is always +0.
%
%   Inputs
%     F            the function's name, a char row: one of those above.
%     X, Y         one number a row, each of 1 to floor(BITS/L) columns
%                  (segments): L*columns at most BITS, the function's own
%                  bound below. Y has as many rows as X, or one of them a
%                  single row that stands for every row of the other.
%     K            whole numbers (a double array, any shape, read in
%                  storage order; +-Inf and NaN are taken too): one for
%                  all rows of X, or one for each.
%     mant_length  L, bits per segment of X, Y and R, 1 to @max_chunk_bits@.
%     elem_count   N, the segments of each result: L*N at most BITS.
%     'column'     (last, optional; not for a constant) reads a column
%                  vector X or Y as M one-segment numbers.
%
%   Outputs
%     R  an M-by-N double matrix, a result a row (1-by-N for a constant).
%     E  (frexp) an M-by-1 double column of exponents.
%
%   Limits
%     BITS, the most bits of a result and of an argument, is @max_series_bits@ for the
%     functions worked out by series (all but the exact operations; the
%     constants too) and @max_number_bits@ for the exact operations (floor,
%     ceil, round, fix, mod, rem, ldexp, frexp), as for the arithmetic, so
%     that a row of the largest sizes takes at most about two seconds, in
%     the 32-bit builds too. The rows of a call are bounded by memory
%     alone.
%
%   Errors (the messages; Octave shows each after "quorvmath: ", MATLAB
%   after "Error using quorvmath"), besides those of help quorvarith,
%   where X, Y and K are the operands' names as the usage gives them
%     No input but 'column':
%       Usage: R = quorvmath(F, X, mant_length, elem_count [, 'column']), or with Y or K after X, or R = quorvmath(F, mant_length, elem_count) for a constant; help quorvmath lists the functions and their forms
%     F not a non-empty char row:
%       F must be the name of a function as a char row; help quorvmath lists them
%     F no function's name (NAME: its first 24 characters, '?' for any
%     that is not printable ASCII, then ... if there are more):
%       'NAME' is not a function of quorvmath; help quorvmath lists them
%     Inputs or outputs not of F's form ('column' for a constant too),
%     one of, with F's name:
%       Usage: R = quorvmath('exp', X, mant_length, elem_count [, 'column'])
%       Usage: R = quorvmath('pow', X, Y, mant_length, elem_count [, 'column'])
%       Usage: R = quorvmath('atan2', Y, X, mant_length, elem_count [, 'column'])
%       Usage: R = quorvmath('pown', X, K, mant_length, elem_count [, 'column'])
%       Usage: R = quorvmath('pi', mant_length, elem_count)
%       Usage: [R, E] = quorvmath('frexp', X, mant_length, elem_count [, 'column'])
%     elem_count not a whole number from 1 to MOST = floor(BITS/L):
%       elem_count must be a whole number from 1 to MOST (mant_length*elem_count at most BITS for F)
%     X (likewise Y) of more columns than MOST = floor(BITS/L):
%       X must have at most MOST columns at this mant_length (mant_length*columns at most BITS for F)
%     X of more than @max_segments@ columns:
%       X must have at most @max_segments@ columns
%     X and Y of different row counts, neither 1 (for atan2 "Y and X"):
%       X and Y must have the same number of rows, or one of them a single row
%     K sparse, complex, not double, or an element not whole:
%       K must be a full real double array of whole numbers
%     K of neither one element nor one for each row of X:
%       K must have one element, or one for each row of X
%   The inputs are checked in the order F, the count of inputs and
%   outputs, mant_length, elem_count, X, Y or K (K's elements before
%   their count).
%
%   Examples
%     R = quorvmath('ln2', 4, 2)                    % [0.6875 0.0625]: 0.69140625
%     R = quorvmath('exp', [0 0; 1 0], 22, 2)      % exp(0) = [1 0], exp(1)
%     R = quorvmath('pow', [4 0], [0.5 0], 22, 2)  % [2 0], exact
%     R = quorvmath('atan2', 1, [1; -1], 53, 1, 'column')  % pi/4, 3*pi/4
%     [R, E] = quorvmath('frexp', [12 0], 22, 2)   % R = [0.75 0], E = 4
%     quorv2str(quorvmath('pi', 22, 5), 22, 34)
%                                    % 3.141592653589793238462643383279503e+00
%
%   See also quorvarith, quorvsqrt, quorvround, quorvadd, quorvmul,
%   quorvdiv, str2quorv, quorv2str.
%
%   quorvmath @QUORVSUM_VERSION@, MIT License.

% The constants against their decimal digits read by str2quorv, at one
% bit, at 110 bits and at more bits than 150 digits hold.
%!test
%! pi_digits = "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803482534211706798214808651328230664709384460955058223172535940812848111745028410270193852110555964462294895493038196";
%! e_digits = "2.71828182845904523536028747135266249775724709369995957496696762772407663035354759457138217852516642742746639193200305992181741359662904357290033429526059563073813232862794349076323382988075319525101901";
%! ln2_digits = "0.69314718055994530941723212145817656807550013436025525412068000949339362196969471560586332699641868754200148102057068573368552023575813055703267075163507596193072757082837143519030703862389167347112335";
%! assert (quorvmath ("pi", 1, 1), 4);
%! assert (quorvmath ("e", 1, 1), 2);
%! assert (quorvmath ("ln2", 1, 1), 0.5);
%! assert (quorvmath ("ln2", 4, 2), [0.6875 0.0625]);
%! assert (quorvmath ("pi", 53, 1), pi);
%! assert (quorvmath ("e", 53, 1), e);
%! assert (quorvmath ("ln2", 53, 1), log (2));
%! sizes = [1 7; 22 5; 53 2; 7 60; 53 10];
%! for k = 1:rows (sizes)
%!   [L, N] = deal (sizes(k, 1), sizes(k, 2));
%!   assert (quorvmath ("pi", L, N), str2quorv (pi_digits, L, N));
%!   assert (quorvmath ("e", L, N), str2quorv (e_digits, L, N));
%!   assert (quorvmath ("ln2", L, N), str2quorv (ln2_digits, L, N));
%! endfor
%! assert (quorv2str (quorvmath ("pi", 22, 5), 22, 34), "3.141592653589793238462643383279503e+00");
%! assert (size (quorvmath ("e", 1, 16384)), [1 16384]);

% Values of a few functions of every family, against 60 digits of each
% worked out apart.
%!test
%! cases = {
%!   "exp", 1, "2.71828182845904523536028747135266249775724709369995957496697"
%!   "sin", 1, "0.841470984807896506652502321630298999622563060798371065672752"
%!   "cos", 1, "0.540302305868139717400936607442976603732310420617922227670097"
%!   "log", 10, "2.30258509299404568401799145468436420760110148862877297603333"
%!   "sin", 1e22, "-0.852200849767188801772705893753029368261762150410043656256509"
%!   "atan", 1e300, "1.57079632679489661923132169163975144209858469968755291048747"
%!   "tanh", 0.5, "0.462117157260009758502318483643672548730289280330113038552732"
%!   "expm1", 1e-20, "9.99999999999999945158271454209571651181053083996154845329753e-21"
%!   "log1p", -0.5, "-0.693147180559945309417232121458176568075500134360255254120680"
%!   "asinh", 2, "1.44363547517881034249327674027310526940555300315698155898305"
%!   "log2", 3, "1.58496250072115618145373894394781650875981440769248106045575"
%!   "exp10", 0.5, "3.16227766016837933199889354443271853371955513932521682685750"
%! };
%! for k = 1:rows (cases)
%!   [f, x, digits] = deal (cases{k, :});
%!   assert (quorvmath (f, x, 22, 5), str2quorv (digits, 22, 5));
%! endfor

% Exact results, special values and MATLAB's rules.
%!test
%! assert (quorvmath ("exp", 0, 22, 3), [1 0 0]);
%! assert (quorvmath ("log", [0; -1; 1], 22, 2, "column"), [-Inf 0; NaN 0; 0 0]);
%! assert (quorvmath ("pow", [4; -8], [0.5; 1/3], 22, 2, "column"), [2 0; NaN 0]);
%! assert (quorvmath ("nthroot", -8, 3, 22, 2), [-2 0]);
%! assert (quorvmath ("cbrt", 27, 22, 2), [3 0]);
%! assert (quorvmath ("pown", 3, 5, 22, 2), [243 0]);
%! assert (quorvmath ("hypot", 3, 4, 22, 2), [5 0]);
%! assert (quorvmath ("log2", 1024, 22, 2), [10 0]);
%! assert (quorvmath ("round", [2.5; -2.5; 0.49], 22, 1, "column"), [3; -3; 0]);
%! assert (quorvmath ("floor", -2.5, 22, 1), -3);
%! assert (quorvmath ("mod", -1, 3, 22, 1), 2);
%! assert (quorvmath ("rem", -1, 3, 22, 1), -1);
%! [f, e] = quorvmath ("frexp", 8, 22, 1);
%! assert ([f e], [0.5 4]);
%! assert (quorvmath ("ldexp", 1, 10, 22, 1), 1024);
%! assert (quorvmath ("atan2", [0; -0], [-1; -1], 53, 1, "column"), [pi; -pi]);
%! assert (quorvmath ("sin", 0, 22, 2), [0 0]);

% The outputs' shapes: rows of none, a constant with no output asked for,
% frexp's E as a column.
%!test
%! assert (size (quorvmath ("exp", zeros (0, 3), 22, 4)), [0 4]);
%! assert (size (quorvmath ("pow", [1 0], ones (3, 2), 22, 2)), [3 2]);
%! assert (size (quorvmath ("pown", ones (3, 2), [1 2 3], 22, 2)), [3 2]);
%! assert (size (quorvmath ("exp", [1; 2; 3], 22, 2, "column")), [3 2]);
%! [r, e] = quorvmath ("frexp", ones (4, 2), 22, 3);
%! assert (size (r), [4 3]);
%! assert (size (e), [4 1]);
%! quorvmath ("pi", 22, 5);
%! assert (size (ans), [1 5]);

% Each argument error, checked in order.
%!error <Usage: R = quorvmath\(F, X, mant_length, elem_count \[, 'column'\]\), or with Y or K after X, or R = quorvmath\(F, mant_length, elem_count\) for a constant; help quorvmath lists the functions and their forms> quorvmath ()
%!error <Usage: R = quorvmath\(F, X, mant_length, elem_count> quorvmath ("column")
%!error <F must be the name of a function as a char row; help quorvmath lists them> quorvmath (1, 2, 22, 5)
%!error <F must be the name of a function as a char row; help quorvmath lists them> quorvmath ("", 2, 22, 5)
%!error <F must be the name of a function as a char row; help quorvmath lists them> quorvmath (["exp"; "log"], 2, 22, 5)
%!error <F must be the name of a function as a char row; help quorvmath lists them> quorvmath ({"exp"}, 2, 22, 5)
%!error <'nosuch' is not a function of quorvmath; help quorvmath lists them> quorvmath ("nosuch", 2, 22, 5)
%!error <'EXP' is not a function of quorvmath; help quorvmath lists them> quorvmath ("EXP", 2, 22, 5)
%!error <'exp\?' is not a function of quorvmath; help quorvmath lists them> quorvmath ("exp ", 2, 22, 5)
%!error <'abcdefghijklmnopqrstuvwx\.\.\.' is not a function of quorvmath; help quorvmath lists them> quorvmath ("abcdefghijklmnopqrstuvwxyz", 22, 5)
%!error <Usage: R = quorvmath\('exp', X, mant_length, elem_count \[, 'column'\]\)> quorvmath ("exp", 2, 22)
%!error <Usage: R = quorvmath\('exp', X, mant_length, elem_count \[, 'column'\]\)> quorvmath ("exp", 2, 22, 5, "col")
%!error <Usage: R = quorvmath\('exp', X, mant_length, elem_count \[, 'column'\]\)> [r, s] = quorvmath ("exp", 2, 22, 5)
%!error <Usage: R = quorvmath\('pow', X, Y, mant_length, elem_count \[, 'column'\]\)> quorvmath ("pow", 2, 22, 5)
%!error <Usage: R = quorvmath\('atan2', Y, X, mant_length, elem_count \[, 'column'\]\)> quorvmath ("atan2", 2, 22, 5)
%!error <Usage: R = quorvmath\('nthroot', X, K, mant_length, elem_count \[, 'column'\]\)> quorvmath ("nthroot", 2, 22, 5)
%!error <Usage: R = quorvmath\('pi', mant_length, elem_count\)> quorvmath ("pi", 22, 5, "column")
%!error <Usage: R = quorvmath\('e', mant_length, elem_count\)> quorvmath ("e", 2, 22, 5)
%!error <Usage: \[R, E\] = quorvmath\('frexp', X, mant_length, elem_count \[, 'column'\]\)> [r, e, f] = quorvmath ("frexp", 2, 22, 5)
%!error <mant_length must be a whole number from 1 to 53> quorvmath ("exp", 2, 0, 5)
%!error <mant_length must be a whole number from 1 to 53> quorvmath ("pi", 54, 5)
%!error <mant_length must be a whole number from 1 to 53> quorvmath ("exp", 2, 22.5, 0)
%!error <elem_count must be a whole number from 1 to 744 \(mant_length\*elem_count at most 16384 for exp\)> quorvmath ("exp", 2, 22, 745)
%!error <elem_count must be a whole number from 1 to 16384 \(mant_length\*elem_count at most 16384 for pi\)> quorvmath ("pi", 1, 0)
%!error <elem_count must be a whole number from 1 to 309 \(mant_length\*elem_count at most 16384 for atan2\)> quorvmath ("atan2", 1, 1, 53, 310)
%!error <elem_count must be a whole number from 1 to 9892 \(mant_length\*elem_count at most 524288 for floor\)> quorvmath ("floor", 2, 53, 9893)
%!error <elem_count must be a whole number from 1 to 744 \(mant_length\*elem_count at most 16384 for exp\)> quorvmath ("exp", "2", 22, 745)
%!error <X must be a full real double matrix, one number a row> quorvmath ("exp", single (2), 22, 5)
%!error <X must be a full real double matrix, one number a row> quorvmath ("exp", sparse (2), 22, 5)
%!error <X must be a full real double matrix, one number a row> quorvmath ("exp", zeros (1, 2, 2), 22, 5)
%!error <X is a column vector: pass one number as a row \(X.'\), or one-segment numbers with the option 'column'> quorvmath ("exp", [1; 2], 22, 5)
%!error <X must have at least one column> quorvmath ("exp", zeros (2, 0), 22, 5)
%!error <X must have at most 744 columns at this mant_length \(mant_length\*columns at most 16384 for exp\)> quorvmath ("exp", zeros (1, 745), 22, 1)
%!error <X must have at most 9892 columns at this mant_length \(mant_length\*columns at most 524288 for round\)> quorvmath ("round", zeros (1, 9893), 53, 1)
%!error <X must have at most 1048576 columns> quorvmath ("floor", zeros (1, 1048577), 1, 1)
%!error <Y must be a full real double matrix, one number a row> quorvmath ("pow", 2, int8 (2), 22, 5)
%!error <Y is a column vector: pass one number as a row \(Y.'\), or one-segment numbers with the option 'column'> quorvmath ("hypot", 2, [1; 2], 22, 5)
%!error <Y must have at most 309 columns at this mant_length \(mant_length\*columns at most 16384 for pow\)> quorvmath ("pow", 2, zeros (1, 310), 53, 5)
%!error <X and Y must have the same number of rows, or one of them a single row> quorvmath ("mod", ones (2, 2), ones (3, 2), 22, 5)
%!error <Y and X must have the same number of rows, or one of them a single row> quorvmath ("atan2", [1; 2; 3], [1; 2], 22, 5, "column")
%!error <Y is a column vector: pass one number as a row \(Y.'\), or one-segment numbers with the option 'column'> quorvmath ("atan2", [1; 2], 1, 22, 5)
%!error <K must be a full real double array of whole numbers> quorvmath ("pown", 2, int32 (2), 22, 5)
%!error <K must be a full real double array of whole numbers> quorvmath ("pown", 2, 2.5, 22, 5)
%!error <K must be a full real double array of whole numbers> quorvmath ("ldexp", ones (3, 2), [1 2 3.5], 22, 5)
%!error <K must be a full real double array of whole numbers> quorvmath ("ldexp", 2, "2", 22, 5)
%!error <K must have one element, or one for each row of X> quorvmath ("nthroot", ones (3, 2), [2 3], 22, 5)
%!error <K must have one element, or one for each row of X> quorvmath ("nthroot", 2, [], 22, 5)
%!error <K must have one element, or one for each row of X> quorvmath ("nthroot", 2, [2 3], 22, 5)

% QUORVDOT  Exact dot products, matrix products and cumulative sums of Quorvin numbers.
%
%   R = quorvdot(A, B, mant_length, elem_count, [m k n])
%   R = quorvdot(A, B, mant_length, elem_count)
%   R = quorvdot(A, mant_length, elem_count, 'cumsum', [m n])
%   each with 'column' last, optional.
%
%   Every entry of R is an exact sum of exact products (or of numbers),
%   rounded ONCE to the nearest number of N segments, N = elem_count: the
%   sum correctly rounded to L*N bits, L = mant_length, as quorvadd rounds
%   (ties to even, the gradual-underflow grid, Inf past the range, +0 for
%   zero). No partial sum or product is rounded on the way, so massive
%   cancellation loses nothing.
%
%   Matrix product: A holds an m-by-k matrix of numbers in column-major
%   order, one number a row (the m*k rows A(i + (p-1)*m, :) for entry
%   (i, p)), B a k-by-n matrix the same way (k*n rows); row i + (j-1)*m of
%   R is entry (i, j) of the product, sum over p of A(i, p) * B(p, j).
%   Unlike quorvadd, a one-row A or B does not stand for every row here.
%
%   Dot product (no dims): A and B have the same number of rows K, or one
%   of them a single row, which stands for every row; R is one row, the
%   sum over i of A(i) * B(i). K = 0 gives +0.
%
%   Cumulative sums: A holds an m-by-n matrix (m*n rows, column-major);
%   row i + (j-1)*m of R is the sum of the numbers (1..i, j), each partial
%   sum exact and rounded once.
%   The rows, the settings and the rounding: help quorvarith.
%
%   Inputs
%     A, B         one number a row, each of 1 to floor(@max_number_bits@/L) columns
%                  (segments), as their exact values are formed in full
%                  (L*columns at most @max_number_bits@).
%     mant_length  L, bits per segment of A, B and R, 1 to @max_chunk_bits@.
%     elem_count   N, the segments of each result.
%     [m k n]      the shapes: whole numbers from 0 (an empty product's
%                  entries are +0) to 2147483647, with m*n at most that.
%     'cumsum'     the cumulative sums, with [m n].
%     'column'     (last, optional) reads a column vector of A or B as
%                  one-segment numbers.
%
%   Output
%     R  an (m*n)-by-N double matrix (1-by-N for a dot product), an entry
%        a row. Special values are those IEEE gives the exact sum of the
%        exact products: any NaN, Inf * 0, or infinite products of both
%        signs make NaN; otherwise an infinite product makes the entry
%        that infinity. A cumulative sum is NaN from a NaN, or from
%        infinities of both signs, on; otherwise from an infinity on that
%        infinity.
%
%   Errors (the messages; Octave shows each after "quorvdot: ", MATLAB
%   after "Error using quorvdot"), besides those of help quorvarith
%     Not four or five inputs besides 'column', or more than one output:
%       Usage: R = quorvdot(A, B, mant_length, elem_count [, [m k n]] [, 'column']) or R = quorvdot(A, mant_length, elem_count, 'cumsum', [m n] [, 'column'])
%     dims not three (two for 'cumsum') whole numbers from 0 to 2147483647:
%       quorvdot: dims must be [m k n], whole numbers from 0 to 2147483647
%       quorvdot: dims must be [m n], whole numbers from 0 to 2147483647
%     A or B of other than m*k, k*n (m*n for 'cumsum') rows, ROWS and WANT:
%       quorvdot: A has ROWS rows, not m*k = WANT
%       quorvdot: B has ROWS rows, not k*n = WANT
%       quorvdot: A has ROWS rows, not m*n = WANT
%     m*n above 2147483647:
%       quorvdot: the result must have at most 2147483647 rows (m*n)
%     A dot product's operands of different row counts, neither one row:
%       A and B must have the same number of rows, or one of them a single row
%   The inputs are checked in the order of their count, mant_length,
%   elem_count, A, B, dims.
%
%   Examples
%     quorvdot([1 0; 2 0], [3 0; 4 0], 22, 2)          % [11 0]
%     quorvdot([1; 1e-30; -1], [1; 1; 1], 53, 1, 'column')   % 1e-30
%     A = [1; 3; 2; 4];                        % [1 2; 3 4]
%     quorvdot(A, A, 22, 1, [2 2 2], 'column') % [7; 15; 10; 22]
%     quorvdot([1; 2; 3; 4], 22, 1, 'cumsum', [2 2], 'column')  % [1; 3; 3; 7]
%     q = str2quorv('0.1', 22, 5);
%     quorv2str(quorvdot([q; q; q], [q; q; q], 22, 10), 22)   % 3*q*q exactly
%
%   A quorvin matrix product is one call: speed, threads and limits in the
%   README.
%
%   See also quorvarith, quorvmul, quorvadd, quorvsum, str2quorv, quorv2str.
%
%   quorvdot @QUORVSUM_VERSION@, MIT License.

% Dot products, exact against quorvadd's sums of quorvmul's exact products.
%!test
%! assert (quorvdot ([1 0; 2 0], [3 0; 4 0], 22, 2), [11 0]);
%! assert (quorvdot ([1; 1e-30; -1], [1; 1; 1], 53, 1, "column"), 1e-30);
%! assert (quorvdot ([1; 2; 3], 2, 22, 1, "column"), 12);
%! assert (quorvdot (zeros (0, 2), zeros (0, 2), 22, 3), [0 0 0]);
%! q = str2quorv ("0.1", 22, 5);
%! p = quorvmul (q, q, 22, 10);
%! assert (quorvdot ([q; q; q], [q; q; q], 22, 10), quorvadd ([p; p; p], 22, 10));
%! assert (quorvdot ([q; -q], [q; q], 22, 5), zeros (1, 5));
%! rand ("state", 7);
%! x = rand (50, 1) - 0.5;  y = rand (50, 1) - 0.5;
%! exact = quorvadd (quorvmul (x, y, 53, 2, "column"), 53, 2);
%! assert (quorvdot (x, y, 53, 2, "column"), exact);
%! assert (quorvdot (x, y, 53, 1, "column"), quorvround (exact, 53, 1));

% Matrix products and cumulative sums, column-major, one rounding each.
%!test
%! A = [1; 3; 2; 4];
%! assert (quorvdot (A, A, 22, 1, [2 2 2], "column"), [7; 15; 10; 22]);
%! assert (quorvdot ([1; 2], [3; 4; 5], 22, 1, [2 1 3], "column"), [3; 6; 4; 8; 5; 10]);
%! assert (size (quorvdot (zeros (0, 1), zeros (0, 1), 22, 2, [3 0 2])), [6 2]);
%! assert (size (quorvdot (zeros (0, 1), ones (3, 1), 22, 2, [0 1 3], "column")), [0 2]);
%! assert (quorvdot ([1; 2; 3; 4], 22, 1, "cumsum", [2 2], "column"), [1; 3; 3; 7]);
%! assert (quorvdot ([1; 1e-30; -1; 2], 53, 1, "cumsum", [4 1], "column"), [1; 1; 1e-30; 2+1e-30]);
%! assert (quorvdot ([2^53; 1; 1], 53, 1, "cumsum", [3 1], "column"), [2^53; 2^53; 2^53+2]);

% Special values.
%!test
%! assert (quorvdot ([Inf; 0], [0; 1], 22, 1, "column"), NaN);
%! assert (quorvdot ([Inf; -Inf], [1; 1], 22, 1, "column"), NaN);
%! assert (quorvdot ([Inf; 1], [-2; 1], 22, 2, "column"), [-Inf 0]);
%! assert (quorvdot ([NaN; 1], [0; 1], 22, 1, "column"), NaN);
%! assert (quorvdot ([realmax; realmax], [1; 1], 53, 1, "column"), Inf);
%! assert (quorvdot ([realmax; realmax; -realmax], [1; 1; 1], 53, 1, "column"), realmax);
%! assert (quorvdot ([1; Inf; 1; -Inf], 22, 1, "cumsum", [4 1], "column"), [1; Inf; Inf; NaN]);

% Each argument error.
%!error <Usage: R = quorvdot\(A, B, mant_length, elem_count \[, \[m k n\]\] \[, 'column'\]\)> quorvdot (1, 2, 22)
%!error <Usage: R = quorvdot> [r, s] = quorvdot (1, 2, 22, 2)
%!error <Usage: R = quorvdot> quorvdot (1, 22, 2, "cums", [1 1])
%!error <mant_length must be a whole number from 1 to 53> quorvdot (1, 2, 54, 2)
%!error <quorvdot: dims must be \[m k n\], whole numbers from 0 to 2147483647> quorvdot (1, 2, 22, 2, [1 1])
%!error <quorvdot: dims must be \[m n\], whole numbers from 0 to 2147483647> quorvdot (1, 22, 2, "cumsum", [1 -1])
%!error <quorvdot: A has 3 rows, not m\*k = 4> quorvdot ([1; 2; 3], 1, 22, 1, [2 2 1], "column")
%!error <quorvdot: B has 1 rows, not k\*n = 2> quorvdot ([1; 2], 1, 22, 1, [1 2 1], "column")
%!error <quorvdot: A has 3 rows, not m\*n = 4> quorvdot ([1; 2; 3], 22, 1, "cumsum", [2 2], "column")
%!error <A and B must have the same number of rows, or one of them a single row> quorvdot (ones (2, 1), ones (3, 1), 22, 2, "column")

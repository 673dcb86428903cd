% QUORVIN  Extended-precision numbers, correctly rounded, as a numeric array.
%
%   x = quorvin(v)
%   x = quorvin(v, 'mant_length', L, 'elem_count', N)
%   x = quorvin.from_segments(Q, mant_length)
%   x = quorvin.from_segments(Q, mant_length, 'elem_count', N)
%
%   A quorvin is an array of Quorvin numbers of any size that share
%   mant_length L and elem_count N: each carries L*N significant bits, in
%   the normal form str2quorv returns. It is used as a double array is:
%   indexed, reshaped, joined, computed with elementwise and as matrices.
%   Every result is the exact result rounded once to nearest, ties to
%   even, to L*N bits, by the functions of this package (quorvadd,
%   quorvsub, quorvmul, quorvdiv, quorvsqrt, quorvmath, quorvdot, ...),
%   one call an operation whatever the number of elements.
%
%   Construction (L and N default to the precision quorvin.precision
%   sets, first 22 and 5, quorvsum's defaults)
%     quorvin(v)         a real full numeric or logical array, in its
%                        shape: doubles, singles, logicals and the integer
%                        classes exactly (an int64 needs L*N >= 64, a
%                        double L*N >= 53; fewer bits round once).
%     quorvin('0.1')     decimal text, a char row (one number) or a cell
%     quorvin({'0.1', '1e-30'})  of them (in the cell's shape), read
%                        exactly and rounded once, through str2quorv.
%     quorvin(q, ...)    a quorvin rounded to the L and N given (those
%                        not given stay q's own).
%     quorvin()          no numbers (0-by-0).
%     quorvin.from_segments(Q, mant_length)  the Quorvin rows of Q (one
%                        number a row, read at mant_length, which may be
%                        any that quorvsum takes), for example quorvsum's
%                        output, as a column rounded to N segments; the
%                        result has L = mant_length unless 'mant_length'
%                        says otherwise.
%     quorvin.zeros(sz...), quorvin.ones, quorvin.eye, quorvin.nan,
%     quorvin.inf        sizes as zeros takes them (n, m, n, ... or
%                        [m n ...]), then the options; zeros(sz..., 'like',
%                        x), ones, eye, NaN and Inf likewise take x's L, N.
%     quorvin.pi, quorvin.e, quorvin.ln2   correctly rounded (options too:
%                        quorvin.pi('mant_length', 53, 'elem_count', 4)).
%     quorvin.realmax    the format's largest finite number, 2^1024*(1 -
%                        2^-(L*N)); quorvin.realmin its smallest positive
%                        number of L*N bits, 2^(L-1075); quorvin.eps the
%                        spacing at 1, 2^(1-L*N); each with options too.
%     quorvin.precision(L, N)  sets the default precision of the quorvins
%                        made after it; quorvin.precision() gives [L, N].
%
%   Shape and indexing, as for a double array
%     size (with dims), numel, ndims, length, isempty, isscalar, isvector,
%     isrow, iscolumn, ismatrix; x(i), x(i, j, ...), end in any place, ':',
%     logical masks, linear indices of N-D arrays; x(i) = y and x(i, j) =
%     y (one y for many places; growing x with zeros), x(i) = [] and
%     x(:, j) = [] (deletion); y a quorvin of x's precision or a double,
%     read exactly. [x, y], [x; y], cat, horzcat, vertcat (the first
%     quorvin sets the precision, doubles join exactly, [] is ignored),
%     reshape, repmat, transpose and ctranspose (x.' and x'), permute,
%     squeeze, circshift, flip, fliplr, flipud. Octave refuses 'for e = x'
%     over a quorvin: loop over indices, for k = 1:numel(x) ... x(k).
%
%   Arithmetic, each result correctly rounded
%     x + y, x - y, x .* y, x ./ y, x .\ y, -x, +x, with implicit
%     expansion (sizes equal in each dimension, or one of them 1); abs,
%     sqrt. A double operand (any real full double array) takes part with
%     its exact value. Operands of different L or N are an error: convert
%     one with quorvin(x, 'mant_length', L, 'elem_count', N).
%     Special values as in IEEE arithmetic: Inf - Inf, 0*Inf, 0/0 and
%     Inf/Inf are NaN; x/0 is Inf with x's sign; sqrt of a negative is
%     NaN. A result beyond the double range is Inf or -Inf; below it the
%     rounding step stops at 2^(L-1074-L*N), as in str2quorv.
%
%   Matrices (2-D)
%     x * y           each entry the exact dot product of its row and
%                     column, rounded once (quorvdot); a scalar on either
%                     side multiplies elementwise
%     A \ b, b / A    LU with partial pivoting in the format, then
%                     iterative refinement on residuals computed exactly,
%                     until the correction no longer changes x; a tall A
%                     (a wide one for /) by least squares; a singular A
%                     warns and gives Inf or NaN, as for doubles
%     inv(A)          the solve with the identity, refined by Newton steps
%                     on exact residuals
%     det(A)          the product of U's diagonal, rounded once, with the
%                     sign of the row swaps (U's entries are rounded, so det
%                     is not always the correctly rounded determinant)
%     A ^ k           for square A and whole k: repeated squaring, inv(A)
%                     for k < 0, the identity for 0
%
%   Functions, each element's result correctly rounded (help quorvmath)
%     exp expm1 exp2 exp10 log log1p log2 log10 sin cos tan asin acos
%     atan sinh cosh tanh asinh acosh atanh cbrt floor ceil round fix,
%     pow2(x) = 2.^x; of two operands, with implicit expansion and a
%     double on either side: x .^ y (also pow(x, y); NaN, not complex, for
%     x < 0 and y not whole), atan2(y, x), hypot, mod, rem; of a quorvin
%     and whole doubles: nthroot(x, n), pown(x, k), pow2(f, e) and
%     ldexp(f, e) = f.*2.^e; [f, e] = log2(x) or frexp(x): 0.5 <= |f| < 1,
%     e a double array. log of x < 0, asin of |x| > 1 are NaN, not complex.
%
%   Reductions, along dim (the first that is not 1 by default; 'all' for
%   sum, prod, mean, min, max)
%     sum, cumsum     each sum exact, rounded once
%     mean            the exact sum divided by the count: rounded once
%     prod            a tree of correctly rounded products, (x1*x2)*(x3*x4)..
%     cumprod         each the correctly rounded product of the one before
%     diff(x, k, dim) each k-th difference rounded once
%     dot(x, y, dim)  the exact sum of the exact products, rounded once
%     norm(v, p)      2 or 'fro': the square root of the sum of squares,
%                     rounded once; 1, Inf, -Inf; another p > 0: powers and
%                     sum to twice the precision, the root rounded once; a
%                     matrix takes 1, Inf, 'fro' (its 2-norm is refused)
%
%   Order, as for doubles (stable; NaN last going up, first going down)
%     [m, i] = min(x, [], dim), max; min(x, y), max(x, y) with implicit
%     expansion; NaN only where all are, unless 'includenan' comes last;
%     [s, i] = sort(x, dim, 'descend'); [u, i, j] = unique(x, 'stable');
%     any, all, find ([r, c, v] = find(x), v quorvins), nnz.
%
%   Comparison, exact
%     x == y, x ~= y, x < y, x <= y, x > y, x >= y (logical arrays, with
%     implicit expansion; NaN compares unequal to everything); isequal
%     and isequaln (sizes and values, whatever the precisions, numbers of
%     other classes too); isnan, isinf, isfinite, sign; ~x, x & y, x | y,
%     xor and logical(x) take x ~= 0 (NaN is refused, as logical(NaN) is).
%     isnumeric, isfloat and isreal are true, isinteger false, as for
%     doubles; class(x) is 'quorvin'.
%
%   Conversion
%     double(x)       the nearest doubles, ties to even, with gradual
%                     underflow and overflow to Inf.
%     single(x)       the nearest singles likewise, from the exact value.
%     int8(x) ... uint64(x)  to nearest, halves away from zero, saturating,
%                     NaN as 0, as those classes convert doubles: from the
%                     exact value, past 2^53 too.
%     eps(x)          the spacing of the format at each x: 2^(E-L*N) for
%                     2^(E-1) <= |x| < 2^E, never below 2^(L-1074-L*N),
%                     which eps(0) is; NaN for Inf and NaN.
%     segments(x)     the numel(x)-by-N matrix of segments, one number a
%                     row in storage order, segment 0 in column 1: what
%                     quorvsum, quorv2str and the arithmetic functions take.
%     mant_length(x), elem_count(x)   L and N.
%
%   Text
%     The display, disp, char, num2str, sprintf, fprintf and mat2str
%     write the values in decimal: by default the shortest decimal that
%     reads back as the same number; char(x) and num2str with digits give
%     exact or rounded ones (quorv2str).
%
%   Files
%     save and load keep every bit, the size and the precision, in
%     Octave's text and binary formats (a quorvin is saved as its one
%     field).
%
%   Errors (each message begins with "quorvin: "; decimal text that is no
%   number, bad digits and bad rows Q get the messages of str2quorv,
%   quorv2str and quorvround; a bad index the message Octave gives for
%   doubles, after "quorvin: ")
%     operands must have the same mant_length and elem_count, not (L1, N1) and (L2, N2)
%     operands must have compatible sizes, not 2x3 and 3x2
%     operands must be quorvin or real full double arrays, not CLASS
%     sizes 2x1, 3x1 do not join along dimension 2
%     an index must be whole numbers, a logical mask, or :
%     x{i} is not supported: index as x(i)
%     only x(i) = y assigns to a quorvin
%     quorvin.NAME is not supported
%   and the others listed in the README's Errors table. In Octave an
%   error inside [ ] shows as "quorvin/horzcat method failed" or
%   "quorvin/vertcat method failed"; there a row of plain numbers beside
%   quorvin rows needs brackets of its own: [x; [1 2]], not [x; 1 2].
%
%   Examples
%     x = sqrt(quorvin(2))             % 1.414213562373095048801688724209699
%     h = sum(quorvin(1) ./ (1:1e5))   % 12.09014612986342794736321936350422
%     sum(1 ./ (1:1e5))                % in doubles: 12.090146129863335
%     A = quorvin([4 1; 2 3]) ./ 3;    % a 2-by-2 quorvin
%     A(2, :) = [];  A(:, end + 1) = quorvin.pi;
%     a = quorvin('1.515625', 'mant_length', 4, 'elem_count', 2);
%     r = quorvsum(segments(a), [0.75 0], 4, 2, 1);  % traced
%     y = quorvin.from_segments(r, 4, 'elem_count', 2)  % y = 2.27
%
%   See also quorvadd, quorvround, quorvmath, str2quorv, quorv2str, quorvsum.
%
%   quorvin @QUORVSUM_VERSION@, MIT License.

% A quorvin is an old-style class over one field, d, a double column:
%   d = [segs(:); dims(:); numel(dims); N; L]
% segs is the M-by-N matrix of segments, one number a row in the array's
% storage order, segment 0 in column 1; dims the array's size; N the
% segments a number (elem_count), L the bits a segment (mant_length).
% One field keeps an operator at two field reads (private/pack.m,
% private/unpack.m). Methods are one file each; private/ holds helpers on
% plain arrays.
function x = quorvin(v, varargin)
  if nargin == 0
    [L, N] = default_precision();
    x = class(struct('d', pack(zeros(0, N), L, [0 0])), 'quorvin');
    return;
  end
  if isa(v, 'quorvin')
    x = v;
    if isempty(varargin)
      return;
    end
    [s, L0, dims] = unpack(v.d);
    [L, N] = read_options(varargin, L0, size(s, 2));
    if L ~= L0 || N ~= size(s, 2)
      x.d = pack(quorvround(s, L0, L, N, 'column'), L, dims);
    end
    return;
  end
  [L, N] = default_precision();
  [L, N] = read_options(varargin, L, N);
  dims = size(v);
  if ischar(v) && (isrow(v) || isempty(v))
    dims = [1 1];
    s = str2quorv(v, L, N);
  elseif iscell(v)
    s = str2quorv(v(:), L, N);
  else
    [s, ok] = number_rows(v, L, N);
    if ~ok
      error('quorvin:value', ['quorvin: the value must be a real full numeric or logical ' ...
            'array, decimal text (a char row or a cell of them), or a quorvin']);
    end
  end
  x = class(struct('d', pack(s, L, dims)), 'quorvin');
end

classdef quorvin
  % QUORVIN  Extended-precision numbers, correctly rounded, as a number type.
  %
  %   x = quorvin(v)
  %   x = quorvin(v, 'mant_length', L, 'elem_count', N)
  %   x = quorvin.from_segments(Q, mant_length)
  %   x = quorvin.from_segments(Q, mant_length, 'elem_count', N)
  %
  %   A quorvin is a column of Quorvin numbers that share mant_length L and
  %   elem_count N: each carries L*N significant bits, in the normal form
  %   str2quorv returns. Arithmetic on them is correctly rounded: every
  %   result is the exact result rounded to nearest, ties to even, to L*N
  %   bits, by the functions quorvadd, quorvsub, quorvmul, quorvdiv,
  %   quorvsqrt and quorvround, one call an operation whatever the number
  %   of elements.
  %
  %   Construction (L and N default to 22 and 5, quorvsum's defaults)
  %     quorvin(v)         a real full double array, one number an element
  %                        in storage order (v(:)); exact wherever
  %                        L*N >= 53.
  %     quorvin('0.1')     decimal text, a char row or a cell of them (one
  %     quorvin({'0.1', '1e-30'})  number a text, in storage order), read
  %                        exactly and rounded once, through str2quorv.
  %     quorvin(q, ...)    a quorvin rounded to the L and N given (those
  %                        not given stay q's own).
  %     quorvin()          no numbers (0-by-1).
  %     quorvin.from_segments(Q, mant_length)  the Quorvin rows of Q (one
  %                        number a row, read at mant_length, which may be
  %                        any that quorvsum takes), for example
  %                        quorvsum's output, rounded to N segments; the
  %                        result has L = mant_length unless 'mant_length'
  %                        says otherwise.
  %
  %   Shape: a column of numbers
  %     size, numel, length, isempty, isscalar, isvector, iscolumn, isrow,
  %     ndims; x(i), x(i, 1), x(end), x(:), x(i) = y (growing x with zeros
  %     where i passes its end), x(i) = [] (deletion), [x; y]. [x, y] is
  %     refused: a quorvin has one column. An index is whole numbers, a
  %     logical mask or ':'.
  %
  %   Arithmetic, each correctly rounded
  %     x + y, x - y, -x, +x, x .* y, x ./ y; x * y and x / y where y (for
  %     *, either side) has one element; sqrt(x), abs(x); sum(x), the exact
  %     sum of all elements rounded once; min and max, as min(x), [m, i] =
  %     min(x) and min(x, y), NaN taken only where all are NaN.
  %     Operands have the same number of elements, or one of them has one.
  %     A double operand (any real full double array, read in storage
  %     order) takes part with its exact value. Operands of different L or
  %     N are an error: convert one with quorvin(x, 'mant_length', L,
  %     'elem_count', N).
  %     Special values as in IEEE arithmetic: Inf - Inf, 0*Inf, 0/0 and
  %     Inf/Inf are NaN; x/0 is Inf with x's sign; sqrt of a negative is
  %     NaN. A result beyond the double range is Inf or -Inf; below it the
  %     rounding step stops at 2^(L-1074-L*N), as in str2quorv.
  %
  %   Comparison, exact
  %     x == y, x ~= y, x < y, x <= y, x > y, x >= y (logical columns; NaN
  %     compares unequal to everything), isnan, isinf, isfinite, and sign
  %     (-1, 0, 1 or NaN, a double column).
  %
  %   Conversion
  %     double(x)       the nearest doubles, ties to even, with gradual
  %                     underflow and overflow to Inf, as a column.
  %     char(x)         the exact decimal values (quorv2str), one row each.
  %     num2str(x)      the values as the display writes them, one row
  %     num2str(x, d)   each; with d significant digits (1 to @max_digits@).
  %     segments(x)     the numel(x)-by-N matrix of segments, one number a
  %                     row, segment 0 in column 1: what quorvsum,
  %                     quorv2str and the arithmetic functions take.
  %     mant_length(x), elem_count(x)   L and N.
  %
  %   Display
  %     The value with the digits its precision carries, D =
  %     ceil(L*N*log10(2)) + 1 significant ones: written positionally
  %     where the decimal exponent is from -4 to D-1 and as d.ddde+XX
  %     elsewhere; 0, Inf, -Inf and NaN as such. A scalar shows on one line
  %     (x = 0.1000...); an array shows a header with its size, L and N,
  %     then one number a line.
  %
  %   Errors (each message begins with "quorvin: "; decimal text that is no
  %   number, bad digits and bad rows Q get the messages of str2quorv,
  %   quorv2str and quorvround)
  %     operands must have the same mant_length and elem_count, not (L1, N1) and (L2, N2)
  %     operands must have the same number of elements, or one of them a single element, not M1 and M2
  %     operands must be quorvin or real full double arrays, not CLASS
  %     OPERATION is not supported
  %     [x, y] is not supported: a quorvin is a column; join with [x; y]
  %     an index must be a whole number from 1 to M, a logical mask, or :
  %   and the others listed in the README's Errors table.
  %
  %   Examples
  %     x = sqrt(quorvin(2))             % 1.4142135623730950488016887242096986
  %     h = sum(quorvin(1) ./ (1:1e5)')  % 12.090146129863427947363219363504220
  %     sum(1 ./ (1:1e5))                % in doubles: 12.090146129863335
  %     a = quorvin('1.515625', 'mant_length', 4, 'elem_count', 2);
  %     r = quorvsum(segments(a), [0.75 0], 4, 2, 1);  % traced
  %     y = quorvin.from_segments(r, 4, 'elem_count', 2)  % y = 2.266
  %
  %   See also quorvadd, quorvround, str2quorv, quorv2str, quorvsum.
  %
  %   quorvin @QUORVSUM_VERSION@, MIT License.

  % The methods of more than a line are in files of their own in this
  % folder, named as they are, and declared here; private/ holds the
  % checks and the display's formatting, which work on plain arrays. The
  % tests of pkg test are in quorvin-tst.
  properties (Access = private)
    segs = zeros(0, 5);  % one number a row, segment 0 in column 1
    mant = 22;           % mant_length: bits per segment
  end

  methods
    function x = quorvin(v, varargin)
      if nargin == 0
        return;
      end
      if isa(v, 'quorvin')
        [L, N] = read_options(varargin, v.mant, size(v.segs, 2));
        x = v;
        if L ~= v.mant || N ~= size(v.segs, 2)
          x.segs = quorvround(v.segs, v.mant, L, N, 'column');
          x.mant = L;
        end
        return;
      end
      [L, N] = read_options(varargin, 22, 5);
      x.mant = L;
      if is_real_double(v)
        x.segs = quorvround(v(:), L, N, 'column');
      elseif ischar(v) || iscell(v)
        x.segs = str2quorv(v, L, N);
      else
        error('quorvin:value', ['quorvin: the value must be a real full double array, ' ...
              'decimal text (a char row or a cell of them), or a quorvin']);
      end
    end

    % Shape: a column of numel(x) numbers.
    varargout = size(x, varargin)
    n = numel(x, varargin)
    function n = numArgumentsFromSubscript(x, s, context)  %#ok<INUSD> MATLAB's
      n = 1;
    end
    function n = length(x)
      n = size(x.segs, 1);
    end
    function n = ndims(x)  %#ok<MANU>
      n = 2;
    end
    function t = isempty(x)
      t = size(x.segs, 1) == 0;
    end
    function t = isscalar(x)
      t = size(x.segs, 1) == 1;
    end
    function t = isvector(x)
      t = size(x.segs, 1) >= 1;
    end
    function t = iscolumn(x)  %#ok<MANU>
      t = true;
    end
    function t = isrow(x)
      t = size(x.segs, 1) == 1;
    end
    e = end(x, k, n)
    r = subsref(x, s)
    x = subsasgn(x, s, v)
    r = vertcat(varargin)
    r = horzcat(varargin)
    r = cat(dim, varargin)

    % Arithmetic: one call of the arithmetic functions each.
    r = plus(x, y)
    r = minus(x, y)
    r = times(x, y)
    r = rdivide(x, y)
    r = mtimes(x, y)
    r = mrdivide(x, y)
    r = uminus(x)
    function r = uplus(x)
      r = x;
    end
    r = abs(x)
    r = sqrt(x)
    r = sum(x, dim)
    [r, i] = min(x, y, varargin)
    [r, i] = max(x, y, varargin)

    % Comparison, exact: the sign of x - y a pair.
    function t = eq(x, y)
      t = compare(x, y) == 0;
    end
    function t = ne(x, y)
      t = ~(compare(x, y) == 0);
    end
    function t = lt(x, y)
      t = compare(x, y) < 0;
    end
    function t = le(x, y)
      t = compare(x, y) <= 0;
    end
    function t = gt(x, y)
      t = compare(x, y) > 0;
    end
    function t = ge(x, y)
      t = compare(x, y) >= 0;
    end
    % In the normal form a NaN or an infinity is segment 0, and segment 0
    % has the number's sign.
    function t = isnan(x)
      t = isnan(x.segs(:, 1));
    end
    function t = isinf(x)
      t = isinf(x.segs(:, 1));
    end
    function t = isfinite(x)
      t = isfinite(x.segs(:, 1));
    end
    function s = sign(x)
      s = sign(x.segs(:, 1));
    end

    % Conversion.
    d = double(x)
    s = char(x)
    s = num2str(x, digits)
    function Q = segments(x)
      Q = x.segs;
    end
    function L = mant_length(x)
      L = x.mant;
    end
    function N = elem_count(x)
      N = size(x.segs, 2);
    end

    % Display.
    disp(x)
    display(x)

    % What the language has for numbers but this type does not.
    function r = power(x, y)  %#ok<STOUT,INUSD>
      unsupported('x .^ y');
    end
    function r = mpower(x, y)  %#ok<STOUT,INUSD>
      unsupported('x ^ y');
    end
    function r = ldivide(x, y)  %#ok<STOUT,INUSD>
      unsupported('x .\ y');
    end
    function r = mldivide(x, y)  %#ok<STOUT,INUSD>
      unsupported('x \ y');
    end
    function r = transpose(x)  %#ok<STOUT,MANU>
      unsupported('x.'' (a quorvin is a column)');
    end
    function r = ctranspose(x)  %#ok<STOUT,MANU>
      unsupported('x'' (a quorvin is a column)');
    end
    function r = not(x)  %#ok<STOUT,MANU>
      unsupported('~x');
    end
    function r = and(x, y)  %#ok<STOUT,INUSD>
      unsupported('x & y');
    end
    function r = or(x, y)  %#ok<STOUT,INUSD>
      unsupported('x | y');
    end
  end

  methods (Static)
    x = from_segments(Q, mant_length, varargin)
  end

  methods (Access = private)
    [a, b, L, N, r] = operands(x, y)
    c = compare(x, y)
    r = pick(x, y, side)
    [r, i] = extreme(x, side)
  end
end

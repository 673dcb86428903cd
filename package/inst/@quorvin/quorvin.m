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
  %     num2str(x, d)   each; with d significant digits (1 to 200000).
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
    function varargout = size(x, varargin)
      d = [size(x.segs, 1), 1];
      if nargin > 1
        dims = [varargin{:}];
        varargout{1} = ones(size(dims));
        varargout{1}(dims == 1) = d(1);
      elseif nargout <= 1
        varargout{1} = d;
      else
        varargout = num2cell([d, ones(1, nargout - 2)]);
      end
    end
    % With an index, numel answers how many values x(...) or x.name yields
    % (Octave asks before an assignment such as x.name = v): one.
    function n = numel(x, varargin)
      if nargin > 1
        n = 1;
      else
        n = size(x.segs, 1);
      end
    end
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
    function e = end(x, k, n)  %#ok<INUSD>
      if k == 1
        e = size(x.segs, 1);
      else
        e = 1;
      end
    end

    function r = subsref(x, s)
      switch s(1).type
        case '()'
          r = x;
          r.segs = x.segs(read_index(s(1).subs, size(x.segs, 1)), :);
          if numel(s) > 1
            r = subsref(r, s(2:end));
          end
        case '{}'
          error('quorvin:index', 'quorvin: x{i} is not supported: index as x(i)');
        otherwise
          error('quorvin:index', 'quorvin: x.%s is not supported: call %s(x)', s(1).subs, s(1).subs);
      end
    end

    function x = subsasgn(x, s, v)
      if numel(s) ~= 1 || ~strcmp(s(1).type, '()')
        error('quorvin:index', 'quorvin: only x(i) = y assigns to a quorvin');
      end
      [L, N] = deal(x.mant, size(x.segs, 2));
      if isa(v, 'double') && isequal(size(v), [0 0])
        x.segs(read_index(s(1).subs, size(x.segs, 1)), :) = [];
        return;
      end
      i = assign_index(s(1).subs, size(x.segs, 1));
      if isa(v, 'quorvin')
        check_precision(L, N, v.mant, size(v.segs, 2));
        V = v.segs;
      elseif is_real_double(v)
        V = quorvround(v(:), L, N, 'column');
      else
        operand_class_error(v);
      end
      if size(V, 1) == 1 && numel(i) ~= 1
        V = repmat(V, numel(i), 1);
      elseif size(V, 1) ~= numel(i)
        error('quorvin:assign', 'quorvin: x(i) = y needs one value or %d, not %d', ...
              numel(i), size(V, 1));
      end
      x.segs(i, :) = V;
    end

    function r = vertcat(varargin)
      % The first quorvin sets the precision; the doubles among the parts
      % are converted together, in one call.
      k = 1;
      while ~isa(varargin{k}, 'quorvin')
        k = k + 1;
      end
      r = varargin{k};
      [L, N] = deal(r.mant, size(r.segs, 2));
      parts = cell(nargin, 1);
      from_double = false(nargin, 1);
      for k = 1:nargin  % over the parts, not their elements
        v = varargin{k};
        if isa(v, 'quorvin')
          check_precision(L, N, v.mant, size(v.segs, 2));
          parts{k} = v.segs;
        elseif is_real_double(v)
          parts{k} = v(:);
          from_double(k) = true;
        else
          operand_class_error(v);
        end
      end
      if any(from_double)
        counts = cellfun('size', parts(from_double), 1);
        R = quorvround(vertcat(parts{from_double}), L, N, 'column');
        parts(from_double) = mat2cell(R, counts, N);
      end
      r.segs = vertcat(parts{:});
    end
    function r = horzcat(varargin)
      if nargin > 1
        error('quorvin:shape', 'quorvin: [x, y] is not supported: a quorvin is a column; join with [x; y]');
      end
      r = varargin{1};
    end
    function r = cat(dim, varargin)
      if ~isequal(dim, 1)
        error('quorvin:shape', 'quorvin: [x, y] is not supported: a quorvin is a column; join with [x; y]');
      end
      r = vertcat(varargin{:});
    end

    % Arithmetic: one call of the arithmetic functions each.
    function r = plus(x, y)
      [a, b, L, N, r] = operands(x, y);
      r.segs = quorvadd(a, b, L, N, 'column');
    end
    function r = minus(x, y)
      [a, b, L, N, r] = operands(x, y);
      r.segs = quorvsub(a, b, L, N, 'column');
    end
    function r = times(x, y)
      [a, b, L, N, r] = operands(x, y);
      r.segs = quorvmul(a, b, L, N, 'column');
    end
    function r = rdivide(x, y)
      [a, b, L, N, r] = operands(x, y);
      r.segs = quorvdiv(a, b, L, N, 'column');
    end
    function r = mtimes(x, y)
      if numel(x) ~= 1 && numel(y) ~= 1
        error('quorvin:operation', 'quorvin: x * y needs a side of one element; for elementwise products use x .* y');
      end
      r = times(x, y);
    end
    function r = mrdivide(x, y)
      if numel(y) ~= 1
        error('quorvin:operation', 'quorvin: x / y needs y of one element; for elementwise quotients use x ./ y');
      end
      r = rdivide(x, y);
    end
    % Negation and magnitude change signs only, which a double does
    % exactly: the normal form of -x is that of x with every sign turned
    % (0 - s keeps zero chunks +0, as the form has them).
    function r = uminus(x)
      r = x;
      r.segs = 0 - x.segs;
    end
    function r = uplus(x)
      r = x;
    end
    function r = abs(x)
      r = x;
      r.segs = abs(x.segs);
    end
    function r = sqrt(x)
      r = x;
      r.segs = quorvsqrt(x.segs, x.mant, size(x.segs, 2), 'column');
    end

    function r = sum(x, dim)
      if nargin > 1 && ~isequal(dim, 1)
        if isequal(dim, 2)  % each element alone
          r = x;
          return;
        end
        error('quorvin:sum', 'quorvin: sum takes sum(x) or sum(x, dim), dim 1 or 2');
      end
      r = x;
      r.segs = quorvadd(x.segs, x.mant, size(x.segs, 2), 'column');
    end

    function [r, i] = min(x, y, varargin)
      if nargin == 1
        [r, i] = extreme(x, -1);
      elseif nargin == 2 && nargout < 2
        r = pick(x, y, -1);
      else
        error('quorvin:usage', 'quorvin: min takes min(x), [m, i] = min(x) or min(x, y)');
      end
    end
    function [r, i] = max(x, y, varargin)
      if nargin == 1
        [r, i] = extreme(x, 1);
      elseif nargin == 2 && nargout < 2
        r = pick(x, y, 1);
      else
        error('quorvin:usage', 'quorvin: max takes max(x), [m, i] = max(x) or max(x, y)');
      end
    end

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
    function d = double(x)
      d = quorvround(x.segs, x.mant, 53, 1, 'column');
    end
    function s = char(x)
      s = char(row_texts(x.segs, x.mant));
    end
    function s = num2str(x, digits)
      if nargin < 2
        digits = shown_digits(x.mant, size(x.segs, 2));
      end
      s = char(shown(row_texts(x.segs, x.mant, digits), digits));
    end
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
    function disp(x)
      [M, N] = size(x.segs);
      if M == 1
        fprintf('%s\n', char(shown(row_texts(x.segs, x.mant, shown_digits(x.mant, N)), ...
                                   shown_digits(x.mant, N))));
      else
        fprintf('  %dx1 quorvin, mant_length %d, elem_count %d\n', M, x.mant, N);
        if M > 0
          lines = number_lines(x.segs, x.mant);
          fprintf('\n');
          fprintf('  %s\n', lines{:});
        end
      end
    end
    function display(x)
      name = inputname(1);
      if isempty(name)
        name = 'ans';
      end
      M = size(x.segs, 1);
      if M == 1
        fprintf('%s = ', name);
        disp(x);
      elseif M == 0
        fprintf('%s = [](0x1) quorvin, mant_length %d, elem_count %d\n', name, x.mant, ...
                size(x.segs, 2));
      else
        fprintf('%s =\n\n', name);
        disp(x);
        fprintf('\n');
      end
    end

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
    function x = from_segments(Q, mant_length, varargin)
      if ~is_whole(mant_length, 1, 1073741823)
        error('quorvin:option', 'quorvin: mant_length of Q must be a whole number from 1 to 1073741823');
      end
      if size(Q, 2) == 1 && size(Q, 1) > 1
        error('quorvin:value', ['quorvin: Q is a column vector: pass one number as a row ' ...
              '(Q.''), or one-segment numbers as quorvin(Q)']);
      end
      [L, N] = read_options(varargin, mant_length, 5);
      x = quorvin();
      x.mant = L;
      x.segs = quorvround(Q, mant_length, L, N);
    end
  end

  methods (Access = private)
    % The operands of a binary operation as the arithmetic functions take
    % them (a double as one-segment numbers, which is its exact value),
    % their L and N, and a quorvin to hold the result.
    function [a, b, L, N, r] = operands(x, y)
      if isa(x, 'quorvin')
        r = x;
        a = x.segs;
        L = x.mant;
        N = size(a, 2);
        if isa(y, 'quorvin')
          b = y.segs;
          if y.mant ~= L || size(b, 2) ~= N
            check_precision(L, N, y.mant, size(b, 2));
          end
        else
          b = double_operand(y);
        end
      else
        r = y;
        b = y.segs;
        L = y.mant;
        N = size(b, 2);
        a = double_operand(x);
      end
      if size(a, 1) ~= size(b, 1) && size(a, 1) ~= 1 && size(b, 1) ~= 1
        error('quorvin:size', ['quorvin: operands must have the same number of elements, ' ...
              'or one of them a single element, not %d and %d'], size(a, 1), size(b, 1));
      end
    end

    function c = compare(x, y)
      [a, b, L] = operands(x, y);
      c = quorvcmp(a, b, L, 'column');
    end

    % min(x, y) or max(x, y): y where x is NaN or y is beyond x (side -1
    % for min, 1 for max), x elsewhere; a double converted first, since
    % its elements may be taken.
    function r = pick(x, y, side)
      [a, b, L, N, r] = operands(x, y);
      if ~isa(x, 'quorvin')
        a = quorvround(a, L, N, 'column');
      elseif ~isa(y, 'quorvin')
        b = quorvround(b, L, N, 'column');
      end
      c = quorvcmp(a, b, L, 'column');
      M = max(size(a, 1), size(b, 1)) * (size(a, 1) > 0 && size(b, 1) > 0);
      ia = min((1:M)', size(a, 1));
      ib = min((1:M)', size(b, 1));
      take_b = c == -side | (isnan(a(ia, 1)) & ~isnan(b(ib, 1)));
      R = a(ia, :);
      R(take_b, :) = b(ib(take_b), :);
      r.segs = R;
    end

    % min(x) or max(x): the first of the least or greatest elements, and
    % its index; no elements give none.
    function [r, i] = extreme(x, side)
      r = x;
      i = zeros(0, 1);
      if size(x.segs, 1) > 0
        i = first_extreme(x.segs, side);
        r.segs = x.segs(i, :);
      end
    end
  end
end

% The mant_length and elem_count of name-value options, with defaults.
function [L, N] = read_options(args, L, N)
  if mod(numel(args), 2) ~= 0
    option_error();
  end
  for k = 1:2:numel(args)
    if ischar(args{k}) && strcmpi(args{k}, 'mant_length')
      L = args{k + 1};
    elseif ischar(args{k}) && strcmpi(args{k}, 'elem_count')
      N = args{k + 1};
    else
      option_error();
    end
  end
  if ~is_whole(L, 1, 53)
    error('quorvin:option', 'quorvin: mant_length must be a whole number from 1 to 53');
  end
  if ~is_whole(N, 1, floor(524288 / L))
    error('quorvin:option', ['quorvin: elem_count must be a whole number from 1 to %d ' ...
          '(mant_length*elem_count at most 524288)'], floor(524288 / double(L)));
  end
  L = double(L);
  N = double(N);
end

function option_error()
  error('quorvin:option', ['quorvin: options must be name-value pairs: ' ...
        '''mant_length'', L and ''elem_count'', N']);
end

function t = is_whole(v, lo, hi)
  t = isnumeric(v) && isreal(v) && isscalar(v) && v == fix(v) && v >= lo && v <= hi;
end

function t = is_real_double(v)
  t = isa(v, 'double') && isreal(v) && ~issparse(v);
end

% A double operand as a column of one-segment numbers.
function b = double_operand(v)
  if ~is_real_double(v)
    operand_class_error(v);
  end
  b = v(:);
end

function operand_class_error(v)
  what = class(v);
  if isa(v, 'double') && issparse(v)
    what = 'sparse double';
  elseif isa(v, 'double')
    what = 'complex double';
  end
  error('quorvin:operand', 'quorvin: operands must be quorvin or real full double arrays, not %s', what);
end

function check_precision(L, N, L2, N2)
  if L2 ~= L || N2 ~= N
    error('quorvin:precision', ['quorvin: operands must have the same mant_length and ' ...
          'elem_count, not (%d, %d) and (%d, %d)'], L, N, L2, N2);
  end
end

function unsupported(what)
  error('quorvin:operation', 'quorvin: %s is not supported', what);
end

% Row indices of x(subs) for a column of M numbers: x(i), x(i, 1), x(:).
function i = read_index(subs, M)
  i = index_of(subs);
  if ischar(i)
    return;
  end
  if islogical(i)
    if numel(i) > M && any(i(M + 1:end))
      index_error(M);
    end
    i = find(i(:));
  elseif ~(isnumeric(i) && isreal(i) && all(i(:) == fix(i(:)) & i(:) >= 1 & i(:) <= M))
    index_error(M);
  end
  i = i(:);
end

% Row indices of x(subs) = v: any positive whole numbers, a mask or ':'.
function i = assign_index(subs, M)
  i = index_of(subs);
  if ischar(i)
    i = (1:M)';
  elseif islogical(i)
    i = find(i(:));
  elseif ~(isnumeric(i) && isreal(i) && all(i(:) == fix(i(:)) & i(:) >= 1))
    error('quorvin:index', 'quorvin: an index must be a positive whole number, a logical mask, or :');
  end
  i = double(i(:));
end

function i = index_of(subs)
  if numel(subs) == 2 && (isequal(subs{2}, 1) || isequal(subs{2}, ':'))
    subs = subs(1);
  end
  if numel(subs) ~= 1
    error('quorvin:index', 'quorvin: a quorvin is a column: index it as x(i) or x(i, 1)');
  end
  i = subs{1};
  if ischar(i) && ~isequal(i, ':')
    error('quorvin:index', 'quorvin: an index must be whole numbers, a logical mask, or :');
  end
end

function index_error(M)
  error('quorvin:index', 'quorvin: an index must be a whole number from 1 to %d, a logical mask, or :', M);
end

% The row, of S's rows, that comes first in the order side (-1 least,
% 1 greatest), NaN only where all are. In the normal form numbers are in
% the lexicographic order of their segments: segment 0 has the sign and
% the leading bits, and every segment of a number has one scale.
function i = first_extreme(S, side)
  rows = find(~isnan(S(:, 1)));
  if isempty(rows)
    i = 1;
    return;
  end
  for k = 1:size(S, 2)  % over segments, while more than one row is left
    col = S(rows, k);
    if side < 0
      rows = rows(col == min(col));
    else
      rows = rows(col == max(col));
    end
    if numel(rows) == 1
      break;
    end
  end
  i = rows(1);
end

% Digits a precision carries: ceil(L*N*log10(2)) + 1.
function D = shown_digits(L, N)
  D = ceil(L * N * log10(2)) + 1;
end

% The quorv2str texts of S's rows (exact, or with digits), a cell column.
function c = row_texts(S, L, varargin)
  [M, N] = size(S);
  if M == 0
    c = cell(0, 1);
  elseif M == 1
    c = {quorv2str(S, L, varargin{:})};
  else
    if N == 1  % quorv2str reads a vector as one number: a zero segment keeps rows apart
      S = [S, zeros(M, 1)];
    end
    c = quorv2str(S, L, varargin{:});
  end
end

% The display's lines: one text each, signs in one column.
function c = number_lines(S, L)
  D = shown_digits(L, size(S, 2));
  c = shown(row_texts(S, L, D), D);
  plus = ~strncmp(c, '-', 1);
  c(plus) = strcat({' '}, c(plus));
end

% Texts of D significant digits in C's %.*e form (or Inf, -Inf, NaN) as the
% display writes them: 0 for zero, positional where the decimal exponent
% X is from -4 to D - 1, the %e form elsewhere.
function c = shown(c, D)
  X = str2double(regexprep(c, '^[^e]*e', ''));  % Inf and NaN read as such
  digits = regexprep(c, '^-?(\d)\.?(\d*)e.*$', '$1$2');
  zero = strncmp(digits, '0', 1) & isfinite(X);
  c(zero) = {'0'};
  fixed = find(X >= -4 & X < D & ~zero);
  if ~isempty(fixed)
    negative = strncmp(c(fixed), '-', 1);
    c(fixed) = positional(char(digits(fixed)), X(fixed), negative);
  end
end

% Rows of D digits G with decimal exponents X (-4 <= X < D) as positional
% texts: leading zeros for X < 0, then a point after digit max(X, 0) + 1
% unless no digit follows it.
function c = positional(G, X, negative)
  [K, D] = size(G);
  lead = max(-X(:), 0);                        % zeros before the digits
  J = 1:(D + 4);
  src = bsxfun(@minus, J, lead);               % column of G, or < 1 for a zero
  P = repmat(' ', K, D + 4);
  P(bsxfun(@lt, src, 1)) = '0';
  in = src >= 1 & src <= D;
  rows = repmat((1:K)', 1, D + 4);
  P(in) = G(sub2ind([K, D], rows(in), src(in)));
  q = max(X(:), 0) + 1;                        % digits before the point
  J = 1:(D + 5);
  from = bsxfun(@minus, J, bsxfun(@gt, J, q + 1));
  from(from > D + 4) = D + 4;
  rows = repmat((1:K)', 1, D + 5);
  O = P(sub2ind([K, D + 4], rows, from));
  point = bsxfun(@eq, J, q + 1) & repmat(q < D, 1, D + 5);
  O(point) = '.';
  O(bsxfun(@eq, J, q + 1) & repmat(q >= D, 1, D + 5)) = ' ';
  signs = repmat(' ', K, 1);
  signs(negative) = '-';
  c = regexprep(cellstr([signs, O]), '^ ', '');
end

% The tests compare with the arithmetic functions called on the rows, and
% the sum with an independent one: pairwise quorvadd at a precision wide
% enough to keep every partial sum exact, then one quorvround.
%!function R = wide_sum (S, L, N)
%!  W = ceil ((2300 + L * N) / L);
%!  while (rows (S) > 1)
%!    if (mod (rows (S), 2))
%!      S(end + 1, :) = 0;
%!    endif
%!    S = quorvadd (S(1:2:end, :), S(2:2:end, :), L, W, "column");
%!  endwhile
%!  if (isempty (S))
%!    S = 0;
%!  endif
%!  R = quorvround (S, L, N, "column");
%!endfunction
%!function assert_bits (x, S)
%!  assert (num2hex (segments (x)), num2hex (S));
%!endfunction
%!function v = spread (M, lo, hi)
%!  v = (2 * (rand (M, 1) > 0.5) - 1) .* pow2 (0.5 + rand (M, 1) / 2, randi ([lo, hi], M, 1));
%!endfunction

% Construction: doubles exactly, text through str2quorv, rows through
% quorvround, a quorvin rounded to other settings; the defaults are 22, 5.
%!test
%! v = [0.1; -2.5; 1e300; 3e-310; 2^-1074; -0; realmax];
%! x = quorvin (v);
%! assert ([mant_length(x), elem_count(x)], [22, 5]);
%! assert_bits (x, str2quorv (cellfun (@(d) sprintf ("%.1000g", d), num2cell (v), "UniformOutput", false), 22, 5));
%! assert (double (x), v);
%! x = quorvin ([1 2; 3 4], "mant_length", 53, "elem_count", 1);
%! assert (segments (x), [1; 3; 2; 4]);
%! assert_bits (quorvin (1/3, "elem_count", 2, "mant_length", 20), quorvround (1/3, 20, 2));
%! assert_bits (quorvin ("0.1"), str2quorv ("0.1", 22, 5));
%! assert_bits (quorvin ({"0.1", "-1e-30"; "Inf", "nan"}, "mant_length", 30, "elem_count", 3), ...
%!              str2quorv ({"0.1"; "Inf"; "-1e-30"; "nan"}, 30, 3));
%! x = quorvin ("0.1");
%! assert_bits (quorvin (x, "elem_count", 2), quorvround (segments (x), 22, 2));
%! assert_bits (quorvin (x, "mant_length", 53, "elem_count", 3), quorvround (segments (x), 22, 53, 3));
%! assert_bits (quorvin (x), segments (x));
%! assert_bits (quorvin (x, "ELEM_COUNT", 5), segments (x));
%! assert (size (segments (quorvin ())), [0 5]);
%! assert (size (segments (quorvin ([]))), [0 5]);
%! assert (size (segments (quorvin ({}, "elem_count", 3))), [0 3]);

% from_segments: quorvsum's output (one segment more, not in normal form)
% and rows at a mant_length beyond 53.
%!test
%! r = quorvsum (str2quorv ("0.1", 22, 5), str2quorv ("0.2", 22, 5));
%! x = quorvin.from_segments (r, 22);
%! assert_bits (x, quorvround (r, 22, 5));
%! assert (x == quorvin ("0.3"));
%! Q = [1 0.5 0.25; -3 0 0];
%! assert_bits (quorvin.from_segments (Q, 2, "elem_count", 2), quorvround (Q, 2, 2));
%! assert_bits (quorvin.from_segments (Q, 60, "mant_length", 53, "elem_count", 1), quorvround (Q, 60, 53, 1));
%! assert_bits (quorvin.from_segments ([1 2], 1, "elem_count", 1), [2]);
%! assert (size (segments (quorvin.from_segments (zeros (0, 3), 22))), [0 5]);

% A column of numbers: its shape, reading and writing elements, growing,
% deleting and joining; doubles taking part with their exact values.
%!test
%! x = quorvin ([3; 1; 4; 1; 5]);
%! assert (size (x), [5 1]);
%! [m, n] = size (x);
%! assert ([m, n], [5, 1]);
%! [m, n, p] = size (x);
%! assert ([m, n, p], [5, 1, 1]);
%! assert (size (x, 1), 5);
%! assert (size (x, 2), 1);
%! assert (size (x, [1 2]), [5 1]);
%! assert ([numel(x), length(x), ndims(x)], [5, 5, 2]);
%! assert ([isempty(x), isscalar(x), isvector(x), iscolumn(x), isrow(x)], [false, false, true, true, false]);
%! assert ([isempty(x(1)), isscalar(x(1)), isvector(x(1)), isrow(x(1))], [false, true, true, true]);
%! e = quorvin ();
%! assert ([numel(e), length(e), isempty(e), isscalar(e), isvector(e), iscolumn(e)], [0, 0, true, false, false, true]);
%! assert (double (x(2)), 1);
%! assert (double (x(end)), 5);
%! assert (double (x(end - 1, 1)), 1);
%! assert (double (x([5 1 1])), [5; 3; 3]);
%! assert (double (x(logical ([1 0 1]))), [3; 4]);
%! assert (double (x(:)), [3; 1; 4; 1; 5]);
%! assert (double (x(:, 1)), [3; 1; 4; 1; 5]);
%! assert (double (x(2:3)(2)), 4);
%! assert (size (x([])), [0 1]);
%! x(2) = quorvin ("0.5");
%! x([1 3]) = 7;
%! x(4:5) = [0.25; 1e-30];
%! assert (double (x), [7; 0.5; 7; 0.25; 1e-30]);
%! assert_bits (x(5), quorvround (1e-30, 22, 5));
%! x(8) = -1;
%! assert (double (x), [7; 0.5; 7; 0.25; 1e-30; 0; 0; -1]);
%! assert (num2hex (segments (x)(6, :)), repmat ("0000000000000000", 5, 1));
%! x([2 4]) = [];
%! assert (double (x), [7; 7; 1e-30; 0; 0; -1]);
%! x(logical ([1 1])) = [];
%! assert (double (x), [1e-30; 0; 0; -1]);
%! x(:) = 2;
%! assert (double (x), [2; 2; 2; 2]);
%! x(:) = [];
%! assert (size (x), [0 1]);
%! y = [quorvin(1); 2; [3 4]; quorvin([5; 6]); []; quorvin()];
%! assert (double (y), (1:6)');
%! assert_bits ([quorvin("0.1"); 0.1], [str2quorv("0.1", 22, 5); quorvround(0.1, 22, 5)]);
%! assert (double ([0.5; quorvin(1)]), [0.5; 1]);
%! assert (double (cat (1, quorvin (1), 2)), [1; 2]);
%! assert (double ([quorvin(1)]), 1);

% Arithmetic: each the arithmetic function on the rows, correctly rounded;
% a single element against many; doubles read exactly.
%!test
%! rand ("twister", 7);
%! for LN = [22 5; 53 2; 7 3; 1 4]'
%!   L = LN(1); N = LN(2); o = {"mant_length", L, "elem_count", N};
%!   a = spread (40, -30, 30);
%!   b = [spread(38, -30, 30); 0; -a(40)];
%!   x = quorvin (a, o{:}) ./ 3;
%!   y = quorvin (b, o{:}) ./ 7;
%!   A = segments (x); B = segments (y);
%!   assert_bits (x + y, quorvadd (A, B, L, N, "column"));
%!   assert_bits (x - y, quorvsub (A, B, L, N, "column"));
%!   assert_bits (x .* y, quorvmul (A, B, L, N, "column"));
%!   assert_bits (x ./ y, quorvdiv (A, B, L, N, "column"));
%!   assert_bits (sqrt (abs (x)), quorvsqrt (abs (A), L, N, "column"));
%!   assert_bits (x(3) * y, quorvmul (A(3, :), B, L, N, "column"));
%!   assert_bits (x * y(3), quorvmul (A, B(3, :), L, N, "column"));
%!   assert_bits (x / y(3), quorvdiv (A, B(3, :), L, N, "column"));
%!   assert_bits (x(2) / y(3), quorvdiv (A(2, :), B(3, :), L, N, "column"));
%!   assert_bits (x + 0.1, quorvadd (A, 0.1, L, N, "column"));
%!   assert_bits (0.1 - x, quorvsub (0.1, A, L, N, "column"));
%!   assert_bits (b' .* x, quorvmul (b, A, L, N, "column"));
%!   assert_bits (x ./ b, quorvdiv (A, b, L, N, "column"));
%!   assert_bits (-x, quorvsub (0, A, L, N, "column"));
%!   assert_bits (+x, A);
%!   assert_bits (abs (x), quorvround (abs (A), L, N, "column"));
%! endfor
%! % a double operand is its exact value, however many bits it has
%! assert (double ((quorvin (1) + 2^-60) - 1), 2^-60);
%! assert (double ((1 + quorvin (2^-100)) - 1), 2^-100);

% The special values, as IEEE arithmetic has them; canonical zeros, NaN
% and infinities ([q 0 ... 0], zeros +0).
%!test
%! x = quorvin ([Inf; -Inf; NaN; 0; 1; -1]);
%! y = quorvin ([-Inf; Inf; 1; 0; 0; Inf]);
%! assert (double (x + y), [NaN; NaN; NaN; 0; 1; Inf]);
%! assert (double (x .* y), [-Inf; -Inf; NaN; 0; 0; -Inf]);
%! assert (double (x ./ y), [NaN; NaN; NaN; NaN; Inf; -0]);
%! assert (double (sqrt (x)), [Inf; NaN; NaN; 0; 1; NaN]);
%! assert (double (-x), [-Inf; Inf; NaN; 0; -1; 1]);
%! assert (double (abs (x)), [Inf; Inf; NaN; 0; 1; 1]);
%! nan_form = num2hex (quorvround (NaN, 22, 5));
%! assert (num2hex (segments (-quorvin (NaN))), nan_form);
%! assert (num2hex (segments (abs (quorvin (NaN)))), nan_form);
%! zero = repmat ("0000000000000000", 5, 1);
%! assert (num2hex (segments (-quorvin (0))), zero);
%! assert (num2hex (segments (quorvin (1) - 1)), zero);
%! assert (num2hex (segments (quorvin (-0))), zero);
%! assert (double (quorvin (realmax) + realmax), Inf);
%! assert (double (quorvin (2^-1074) ./ 2^90), 0);
%! assert (double ((quorvin (2^-1074) ./ 2^80) .* 2^80), 2^-1074);

% sum: the exact sum rounded once, against the wide pairwise sum, for
% every mant_length class and sums with cancellation across the range.
%!test
%! rand ("twister", 11);
%! for LN = [22 5; 53 1; 53 3; 1 1; 1 9; 7 4; 30 20]'
%!   L = LN(1); N = LN(2); o = {"mant_length", L, "elem_count", N};
%!   big = spread (100, -1000, 1000);
%!   x = [quorvin(big, o{:}) ./ 3; quorvin(-big, o{:}) ./ 3 .* (1 + 2^-40); ...
%!        quorvin(spread(100, -1074, 1000), o{:})];
%!   x = x(randperm (numel (x)));
%!   assert_bits (sum (x), wide_sum (segments (x), L, N));
%!   small = quorvin (spread (50, -1074, -1000), o{:}) .* 2^-(L * N);
%!   assert_bits (sum (small), wide_sum (segments (small), L, N));
%!   y = [small; -small(1:end - 1)];
%!   assert_bits (sum (y), segments (small(end)));
%! endfor

% sum: many elements, exact cancellation, the ends of the range, Inf and
% NaN, and no elements.
%!test
%! x = quorvin (1 ./ (1:100000)');
%! assert_bits (sum (x), wide_sum (segments (x), 22, 5));
%! assert (double (sum (x)), 12.090146129863427);
%! assert (double (sum (quorvin ([1; 1e-30; -1]))), 1e-30);
%! assert (double (sum (quorvin ([1e300; 1e-300; -1e300]))), 1e-300);
%! assert (double (sum (quorvin ([1; 2^-53; 2^-53], "mant_length", 53, "elem_count", 1))), 1 + 2^-52);
%! top = quorvin.from_segments ((2^22 - 1) * 2^1002 * 2.^(-22 * (0:4)) .* 2.^(22 * (0:4)), 22);
%! assert (isfinite (top) && ~isfinite (top + 2^914));
%! assert_bits (sum ([top; top; -top]), segments (top));
%! assert_bits (sum ([top; top; -top; -top]), zeros (1, 5));
%! assert (double (sum ([top; top])), Inf);
%! assert (double (sum ([-top; -top; 1])), -Inf);
%! assert_bits (sum ([top; 2^913]), [Inf 0 0 0 0]);
%! assert_bits (sum ([top; 2^913 - 2^870]), segments (top));
%! assert_bits (sum ([quorvin(realmax); realmax; -realmax]), quorvround (realmax, 22, 5));
%! assert_bits (sum (quorvin ([Inf; 1; Inf])), [Inf 0 0 0 0]);
%! assert_bits (sum (quorvin ([-Inf; 1])), [-Inf 0 0 0 0]);
%! assert (num2hex (segments (sum (quorvin ([Inf; -Inf])))), num2hex (quorvround (NaN, 22, 5)));
%! assert (num2hex (segments (sum (quorvin ([1; NaN])))), num2hex (quorvround (NaN, 22, 5)));
%! assert_bits (sum (quorvin ()), zeros (1, 5));
%! assert_bits (sum (quorvin ([0; -0])), zeros (1, 5));
%! assert_bits (sum (quorvin ([1; 2]), 1), [3 0 0 0 0]);
%! assert_bits (sum (quorvin ([1; 2]), 2), [1 0 0 0 0; 2 0 0 0 0]);
%! tiny = quorvin (2^-1074) ./ 2^88;
%! assert_bits (sum ([tiny; tiny; tiny]), [0 0 0 0 3 * 2^-1074]);
%! assert (double (sum ([tiny; -tiny; 2^-1074])), 2^-1074);

% Exact comparisons against quorvcmp, NaN unequal to everything.
%!test
%! x = quorvin ([1; 2; NaN; -Inf; 0.1; 3]);
%! y = quorvin ([1; 1; 1; -Inf; 0.1000000001; NaN]);
%! c = quorvcmp (segments (x), segments (y), 22, "column");
%! assert (x == y, c == 0);
%! assert (x ~= y, [false; true; true; false; true; true]);
%! assert (x < y, c < 0);
%! assert (x <= y, c <= 0);
%! assert (x > y, c > 0);
%! assert (x >= y, c >= 0);
%! assert (class (x == y), "logical");
%! assert (quorvin ("0.1") ~= 0.1);
%! assert (quorvin (0.1) == 0.1);
%! assert ((quorvin (1) + 2^-100) > 1);
%! assert (1 < quorvin ([0; 1; 2]), [false; false; true]);
%! assert (size (quorvin () == 1), [0 1]);
%! assert ([isnan(x), isinf(x), isfinite(x)], logical ([0 0 1; 0 0 1; 1 0 0; 0 1 0; 0 0 1; 0 0 1]));
%! assert (sign (quorvin ([-2; 0; 3e-320; NaN; -Inf])), [-1; 0; 1; NaN; -1]);

% min and max: the first least or greatest element, NaN only where all
% are; against quorvcmp on numbers that share leading segments, straddle
% the bottom of the normal range, and differ in sign.
%!test
%! rand ("twister", 3);
%! L = 22; N = 5;
%! base = [spread(20, -1000, 1000); 2^-1052 * (1 + (0:7)' / 8); -2^-1052 * (1 + (0:7)' / 8)];
%! x = [quorvin(base) ./ 3; quorvin(base) ./ 3 + 2^-1100; quorvin([0; Inf; -Inf; NaN])];
%! x = x(randperm (numel (x)));
%! S = segments (x);
%! for side = [-1 1]
%!   if (side < 0)
%!     [m, i] = min (x);
%!   else
%!     [m, i] = max (x);
%!   endif
%!   c = quorvcmp (segments (m), S, L, "column");
%!   assert (all (c * side >= 0 | isnan (c)));
%!   assert (all (c(1:i - 1) ~= 0));
%!   assert_bits (m, S(i, :));
%! endfor
%! assert (double (min (x(isfinite (x)))), -max (abs (base)) / 3, -eps);
%! [m, i] = min (quorvin ([NaN; NaN]));
%! assert ([isnan(m), i], [true, 1]);
%! [m, i] = max (quorvin ([NaN; 2; 2; NaN; 1]));
%! assert ([double(m), i], [2, 2]);
%! [m, i] = min (quorvin ());
%! assert ([numel(m), numel(i)], [0, 0]);
%! a = quorvin ([1; NaN; 3; NaN; -Inf]);
%! b = quorvin ([2; 1; -3; NaN; 0]);
%! assert (double (min (a, b)), [1; 1; -3; NaN; -Inf]);
%! assert (double (max (a, b)), [2; 1; 3; NaN; 0]);
%! assert (double (min (a, 2)), [1; 2; 2; 2; -Inf]);
%! assert (double (max (0.5, a)), [1; 0.5; 3; 0.5; 0.5]);
%! assert_bits (min (quorvin ("0.1"), 0.1), str2quorv ("0.1", 22, 5));
%! assert_bits (max (quorvin ("0.1"), 0.1), quorvround (0.1, 22, 5));

% double: the nearest double, ties to even, subnormal results and overflow
% included, as strtod rounds the exact decimal value.
%!test
%! h = quorvin (2^-1074) ./ 2;
%! x = [quorvin(1) + 2^-53; quorvin(1) + 2^-53 + 2^-100; quorvin(1) + 3 * 2^-53; ...
%!      h; h + quorvin(2^-1074) ./ 2^80; h .* 3; 2^-1022 - h; 2^-1022 - 2^-1074 - h; quorvin(realmax) + 2^970; ...
%!      quorvin(realmax) + 2^969; -(quorvin(realmax) + 2^970); -h];
%! want = [1; 1 + 2^-52; 1 + 4 * 2^-53; 0; 2^-1074; 2^-1073; 2^-1022; 2^-1022 - 2 * 2^-1074; ...
%!         Inf; realmax; -Inf; 0];
%! d = double (x);
%! assert (num2hex (d), num2hex (want));  % what rounds to zero is +0, as zeros of the form are
%! f = isfinite (d);
%! assert (d(f), str2double (cellstr (char (x(f)))));
%! rand ("twister", 5);
%! y = quorvin (spread (200, -1100, 1023)) ./ 3;
%! assert (double (y), str2double (cellstr (char (y))));
%! assert (size (double (quorvin ())), [0 1]);

% char and num2str through quorv2str: exact values, and rounded ones as
% the display writes them.
%!test
%! x = quorvin ([1; 0.5; -0.125]);
%! assert (char (x), char ({"1"; "0.5"; "-0.125"}));
%! assert (char (quorvin (1/3)), quorv2str (1/3, 22));
%! assert (char (quorvin (1/3, "elem_count", 1)), quorv2str (round (2^23 / 3) * 2^-23, 22));
%! assert (char (quorvin ([0.5; 0.25], "elem_count", 1)), ["0.5 "; "0.25"]);
%! assert (char (quorvin ()), "");
%! assert (num2str (quorvin ([1; 12345.678; -1e-20; 0; NaN; -Inf]), 5), ...
%!         char ({"1.0000"; "12346"; "-1.0000e-20"; "0"; "NaN"; "-Inf"}));
%! assert (num2str (quorvin (pi), 10), "3.141592654");
%! assert (num2str (quorvin (2), 1), "2");
%! assert (num2str (quorvin (0.00012345), 3), "0.000123");
%! assert (num2str (quorvin (0.000012345), 3), "1.23e-05");
%! assert (num2str (quorvin (-999.96), 4), "-1000");
%! assert (num2str (quorvin (-9999.6), 4), "-1.000e+04");
%! assert (num2str (quorvin ("0.1")), "0.099999999999999999999999999999999981");
%! assert (num2str (quorvin ("0.1", "mant_length", 53, "elem_count", 1)), "0.10000000000000001");

% The display: the digits the precision carries, one number a line for
% arrays under a header with L and N, as a double's display is laid out.
%!test
%! x = quorvin ("0.1");
%! assert (evalc ("x"), "x = 0.099999999999999999999999999999999981\n");
%! assert (evalc ("disp (x)"), "0.099999999999999999999999999999999981\n");
%! y = sqrt (quorvin (2, "mant_length", 53, "elem_count", 2));
%! assert (evalc ("y"), "y = 1.41421356237309504880168872420969\n");
%! y = quorvin ([1; -2; 3e40; 1e-10; 0; Inf; -Inf; NaN; 12345.678], "elem_count", 1);
%! assert (evalc ("y"), ["y =\n\n  9x1 quorvin, mant_length 22, elem_count 1\n\n" ...
%!   "   1.0000000\n  -2.0000000\n   3.0000001e+40\n   1.0000001e-10\n   0\n   Inf\n" ...
%!   "  -Inf\n   NaN\n   12345.680\n\n"]);
%! assert (evalc ("disp (y(1:2))"), ["  2x1 quorvin, mant_length 22, elem_count 1\n\n" ...
%!   "   1.0000000\n  -2.0000000\n"]);
%! z = quorvin ();
%! assert (evalc ("z"), "z = [](0x1) quorvin, mant_length 22, elem_count 5\n");
%! assert (evalc ("disp (z)"), "  0x1 quorvin, mant_length 22, elem_count 5\n");
%! assert (evalc ("quorvin (-1/3, 'mant_length', 1, 'elem_count', 1)"), "ans = -0.25\n");
%! assert (evalc ("quorvin ([1e-4; 1e-5] .* 3, 'mant_length', 53, 'elem_count', 1)"), ...
%!         ["ans =\n\n  2x1 quorvin, mant_length 53, elem_count 1\n\n" ...
%!          "   0.00030000000000000003\n   3.0000000000000004e-05\n\n"]);

% Refusals, each with its message.
%!error <quorvin: operands must have the same mant_length and elem_count, not \(22, 5\) and \(22, 6\)> quorvin (1) + quorvin (1, "elem_count", 6)
%!error <quorvin: operands must have the same mant_length and elem_count, not \(53, 1\) and \(22, 5\)> quorvin (1, "mant_length", 53, "elem_count", 1) < quorvin (1)
%!error <quorvin: operands must have the same mant_length and elem_count, not \(22, 5\) and \(21, 5\)> vertcat (quorvin (1), quorvin (1, "mant_length", 21))
%!error <quorvin: operands must have the same mant_length and elem_count, not \(22, 5\) and \(22, 4\)> x = quorvin ([1; 2]); x(1) = quorvin (1, "elem_count", 4);
%!error <quorvin: operands must have the same mant_length and elem_count> min (quorvin (1), quorvin (1, "elem_count", 4))
%!error <quorvin: operands must have the same number of elements, or one of them a single element, not 2 and 3> quorvin ([1; 2]) + quorvin ([1; 2; 3])
%!error <quorvin: operands must have the same number of elements, or one of them a single element, not 2 and 3> quorvin ([1; 2]) == [1 2 3]
%!error <quorvin: operands must be quorvin or real full double arrays, not char> quorvin (1) + "a"
%!error <quorvin: operands must be quorvin or real full double arrays, not int8> int8 (1) .* quorvin (1)
%!error <quorvin: operands must be quorvin or real full double arrays, not complex double> quorvin (1) - 1i
%!error <quorvin: operands must be quorvin or real full double arrays, not sparse double> quorvin (1) ./ sparse (1)
%!error <quorvin: operands must be quorvin or real full double arrays, not single> vertcat (quorvin (1), single (1))
%!error <quorvin/vertcat method failed> [quorvin(1); single(1)]
%!error <quorvin: operands must be quorvin or real full double arrays, not logical> x = quorvin (1); x(1) = true;
%!error <quorvin: x \* y needs a side of one element; for elementwise products use x \.\* y> quorvin ([1; 2]) * quorvin ([1; 2])
%!error <quorvin: x / y needs y of one element; for elementwise quotients use x \./ y> 1 / quorvin ([1; 2])
%!error <quorvin: x \.\^ y is not supported> quorvin (2) .^ 2
%!error <quorvin: x \^ y is not supported> quorvin (2) ^ 2
%!error <quorvin: x \.\\ y is not supported> quorvin (2) .\ 2
%!error <quorvin: x \\ y is not supported> quorvin (2) \ 2
%!error <quorvin: x' \(a quorvin is a column\) is not supported> quorvin (2)'
%!error <quorvin: x\.' \(a quorvin is a column\) is not supported> quorvin (2).'
%!error <quorvin: ~x is not supported> ~quorvin (2)
%!error <quorvin: x & y is not supported> quorvin (2) & true
%!error <quorvin: x \| y is not supported> quorvin (2) | true
%!error <quorvin: \[x, y\] is not supported: a quorvin is a column; join with \[x; y\]> horzcat (quorvin (1), quorvin (2))
%!error <quorvin/horzcat method failed> [quorvin(1), 2]
%!error <quorvin: \[x, y\] is not supported: a quorvin is a column; join with \[x; y\]> cat (2, quorvin (1), 2)
%!error <quorvin: an index must be a whole number from 1 to 2, a logical mask, or :> x = quorvin ([1; 2]); x(3)
%!error <quorvin: an index must be a whole number from 1 to 2, a logical mask, or :> x = quorvin ([1; 2]); x(0)
%!error <quorvin: an index must be a whole number from 1 to 2, a logical mask, or :> x = quorvin ([1; 2]); x(1.5)
%!error <quorvin: an index must be a whole number from 1 to 2, a logical mask, or :> x = quorvin ([1; 2]); x(logical ([0 0 1]))
%!error <quorvin: an index must be a whole number from 1 to 2, a logical mask, or :> x = quorvin ([1; 2]); x(3) = [];
%!error <quorvin: an index must be a whole number from 1 to 2, a logical mask, or :> x = quorvin ([1; 2]); x({1})
%!error <quorvin: an index must be whole numbers, a logical mask, or :> x = quorvin ([1; 2]); x("a")
%!error <quorvin: an index must be a positive whole number, a logical mask, or :> x = quorvin ([1; 2]); x(0) = 1;
%!error <quorvin: an index must be a positive whole number, a logical mask, or :> x = quorvin ([1; 2]); x(-1) = 1;
%!error <quorvin: a quorvin is a column: index it as x\(i\) or x\(i, 1\)> x = quorvin ([1; 2]); x(1, 2)
%!error <quorvin: a quorvin is a column: index it as x\(i\) or x\(i, 1\)> x = quorvin ([1; 2]); x(1, 1, 1) = 3;
%!error <quorvin: x\{i\} is not supported: index as x\(i\)> x = quorvin ([1; 2]); x{1}
%!error <quorvin: x.segs is not supported: call segs\(x\)> x = quorvin ([1; 2]); x.segs
%!error <quorvin: only x\(i\) = y assigns to a quorvin> x = quorvin (1); x.segs = 1;
%!error <quorvin: only x\(i\) = y assigns to a quorvin> x = quorvin ([1; 2]); x{1} = 1;
%!error <quorvin: x\(i\) = y needs one value or 2, not 3> x = quorvin ([1; 2]); x(1:2) = [1 2 3];
%!error <quorvin: the value must be a real full double array, decimal text \(a char row or a cell of them\), or a quorvin> quorvin (int8 (1))
%!error <quorvin: the value must be a real full double array, decimal text \(a char row or a cell of them\), or a quorvin> quorvin (1i)
%!error <quorvin: the value must be a real full double array, decimal text \(a char row or a cell of them\), or a quorvin> quorvin (true)
%!error <quorvin: options must be name-value pairs: 'mant_length', L and 'elem_count', N> quorvin (1, "mant_length")
%!error <quorvin: options must be name-value pairs: 'mant_length', L and 'elem_count', N> quorvin (1, "digits", 3)
%!error <quorvin: options must be name-value pairs: 'mant_length', L and 'elem_count', N> quorvin (1, 22, 5)
%!error <quorvin: mant_length must be a whole number from 1 to 53> quorvin (1, "mant_length", 54)
%!error <quorvin: mant_length must be a whole number from 1 to 53> quorvin (1, "mant_length", [])
%!error <quorvin: mant_length must be a whole number from 1 to 53> quorvin (quorvin (1), "mant_length", 2.5)
%!error <quorvin: mant_length must be a whole number from 1 to 53> quorvin.from_segments ([1 2], 60)
%!error <quorvin: elem_count must be a whole number from 1 to 23831 \(mant_length\*elem_count at most 524288\)> quorvin (1, "elem_count", 0)
%!error <quorvin: elem_count must be a whole number from 1 to 9892 \(mant_length\*elem_count at most 524288\)> quorvin ("1", "mant_length", 53, "elem_count", 9893)
%!error <quorvin: mant_length of Q must be a whole number from 1 to 1073741823> quorvin.from_segments ([1 2], 0)
%!error <quorvin: Q is a column vector: pass one number as a row \(Q.'\), or one-segment numbers as quorvin\(Q\)> quorvin.from_segments ([1; 2], 22)
%!error <Q must be a full real double matrix, one number a row> quorvin.from_segments (int8 ([1 2]), 22)
%!error <'abc' is not a decimal number> quorvin ("abc")
%!error <C\{2\} must be a char row vector> quorvin ({"1", 2})
%!error <quorvin: sum takes sum\(x\) or sum\(x, dim\), dim 1 or 2> sum (quorvin (1), 3)
%!error <quorvin: min takes min\(x\), \[m, i\] = min\(x\) or min\(x, y\)> min (quorvin (1), [], 1)
%!error <quorvin: max takes max\(x\), \[m, i\] = max\(x\) or max\(x, y\)> [m, i] = max (quorvin (1), 2)
%!error <digits must be a whole number from 1 to 200000> num2str (quorvin (1), 0)

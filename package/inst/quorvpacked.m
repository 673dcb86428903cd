% QUORVPACKED  The quorvin type's elementwise operations on its storage.
%
%   D = quorvpacked(OP, A, B)
%   D = quorvpacked(OP, A, B, 'a_double')
%   D = quorvpacked(OP, A, B, 'b_double')
%   D = quorvpacked('uminus', A)
%   T = quorvpacked(CMP, A, B [, 'a_double' or 'b_double'])
%
%   The kernel of the quorvin number type's operators: x + y, x .* y,
%   x < y and the others call it once with their operands' storage, and it
%   checks the operands, expands them and works out every element in that
%   one call. Users write the operators (help quorvin); this function is
%   for the type's methods.
%
%   Each element of D is A's element OP B's, correctly rounded to the
%   operands' mant_length and elem_count as quorvadd, quorvsub, quorvmul
%   and quorvdiv round it (the same rows give the same bits; help
%   quorvarith). T is a logical array: each element the exact comparison
%   of the two elements (as quorvcmp orders them), NaN unequal to
%   everything, -0 equal to 0.
%
%   Storage
%     A quorvin's storage is one double column
%         d = [segs(:); dims(:); numel(dims); elem_count; mant_length]
%     where dims is the array's size (at least two entries) and segs the
%     prod(dims)-by-elem_count matrix of its numbers, one a row in the
%     array's storage order, segment 0 in column 1.
%
%   Inputs
%     OP   'plus' (A + B), 'minus' (A - B), 'times' (A .* B), 'rdivide'
%          (A ./ B), 'ldivide' (A .\ B, that is B ./ A), or 'uminus' (-A,
%          every segment negated, exact; zero segments stay +0).
%     CMP  'eq', 'ne', 'lt', 'le', 'gt' or 'ge' (A == B, A ~= B, A < B,
%          A <= B, A > B, A >= B).
%     A, B quorvins' storage, of the same mant_length and elem_count. With
%          'a_double' A, with 'b_double' B, is instead a real full double
%          array, its elements exact one-segment numbers and its size its
%          own; the other operand gives the result's precision.
%
%   Sizes
%     The operands' sizes are expanded implicitly: in each dimension they
%     are equal or one of them is 1 (trailing dimensions are 1), and the
%     result takes the other's size, so a 0 against a 1 gives 0. A scalar
%     goes with any size; a row and a column make a matrix.
%
%   Output
%     D  the storage of the result, of the expanded size and the operands'
%        precision; for 'uminus', A's size and precision.
%     T  a logical array of the expanded size.
%
%   Errors (the messages; Octave shows each after "quorvpacked: ", MATLAB
%   after "Error using quorvpacked")
%     An OP not listed:
%       OP must be one of plus, minus, times, rdivide, ldivide, uminus,
%       eq, ne, lt, le, gt, ge
%     Inputs of another count or form, or more than one output:
%       Usage: D = quorvpacked(OP, A, B [, 'a_double' or 'b_double']) or
%       D = quorvpacked('uminus', A)
%     A (or B) that is not a double column laid out as above, its header
%     whole and in range (mant_length 1 to @max_chunk_bits@, elem_count 1
%     to @max_number_bits@ / mant_length, at least two dimensions, each a
%     whole number up to 2^31 - 1) and its length what the header says:
%       A is not a quorvin's storage
%     The double operand not a real full double array:
%       A must be a real full double array
%     Operands of different precisions:
%       quorvin: operands must have the same mant_length and elem_count,
%       not (L1, N1) and (L2, N2): convert one with quorvin(x,
%       'mant_length', L1, 'elem_count', N1)
%     Sizes that do not expand to one another:
%       quorvin: operands must have compatible sizes, not 2x3 and 3x2
%   The inputs are checked in the order OP, the packed operand(s), the
%   double, the precisions, the sizes.
%
%   Examples
%     a = [1.5; 0; 1; 1; 2; 2; 22];          % 1.5 at mant_length 22, 2 segments
%     b = [1; 2; 3; 0; 0; 0; 3; 1; 2; 2; 22];  % [1; 2; 3] likewise
%     D = quorvpacked('plus', a, b)          % [2.5; 3.5; 4.5; 0; 0; 0; 3; 1; 2; 2; 22]
%     T = quorvpacked('lt', b, a)            % logical([1; 0; 0])
%     D = quorvpacked('times', [1 2], b, 'a_double')  % 3-by-2
%
%   See also quorvin, quorvadd, quorvsub, quorvmul, quorvdiv, quorvcmp,
%   quorvarith.
%
%   quorvpacked @QUORVSUM_VERSION@, MIT License.

% The arithmetic: the bits of quorvadd and the others on the same rows,
% with scalars and implicit expansion.
%!test
%! rand ("state", 30);
%! L = 22; N = 5;
%! A = quorvadd (rand (6, 1), 0, L, N, "column");
%! B = quorvmul (rand (6, 1), 1/3, L, N, "column");
%! pk = @(s, dims) [s(:); dims(:); numel(dims); N; L];
%! a = pk (A, [2 3]); b = pk (B, [2 3]); s = pk (B(1, :), [1 1]);
%! rows = @(d) reshape (d(1:end-5), [], N);
%! assert (rows (quorvpacked ("plus", a, b)), quorvadd (A, B, L, N));
%! assert (rows (quorvpacked ("minus", a, b)), quorvsub (A, B, L, N));
%! assert (rows (quorvpacked ("times", a, b)), quorvmul (A, B, L, N));
%! assert (rows (quorvpacked ("rdivide", a, b)), quorvdiv (A, B, L, N));
%! assert (rows (quorvpacked ("ldivide", a, b)), quorvdiv (B, A, L, N));
%! assert (rows (quorvpacked ("plus", a, s)), quorvadd (A, B(1, :), L, N));
%! assert (quorvpacked ("plus", a, b)(end-4:end), [2; 3; 2; N; L]);
%! assert (quorvpacked ("uminus", a), [-A(:); 2; 3; 2; N; L]);
%! assert (1 ./ quorvpacked ("uminus", [0; 1; 1; 2; 1; 53])(1), Inf);  # no -0 chunk

% Implicit expansion: a row against a column, N-D with 1s, empty sizes.
%!test
%! L = 53; N = 1;
%! pk = @(x) [x(:); size(x)(:); ndims(x); N; L];
%! un = @(d) reshape (d(1:end-3-d(end-2)), d(end-2-d(end-2):end-3).');
%! x = [1 2 3]; y = [10; 20];
%! assert (un (quorvpacked ("plus", pk (x), pk (y))), x + y);
%! assert (un (quorvpacked ("minus", pk (y), pk (x))), y - x);
%! z = reshape (1:8, 2, 1, 4);
%! assert (un (quorvpacked ("times", pk (z), pk (x))), z .* x);
%! assert (size (un (quorvpacked ("plus", pk (zeros (0, 3)), pk (x)))), [0 3]);
%! assert (size (un (quorvpacked ("plus", pk (zeros (1, 0)), pk (y)))), [2 0]);
%! assert (un (quorvpacked ("plus", pk (x), y, "b_double")), x + y);
%! assert (un (quorvpacked ("rdivide", [2 4], pk (y), "a_double")), [2 4] ./ y);
%! assert (un (quorvpacked ("minus", pk (x), z, "b_double")), x - z);

% Comparisons: logical, exact, NaN unequal to everything.
%!test
%! L = 53; N = 1;
%! pk = @(x) [x(:); size(x)(:); ndims(x); N; L];
%! x = [1 NaN 3 -0]; y = [1; 3];
%! for op = {"eq", "ne", "lt", "le", "gt", "ge"}
%!   t = quorvpacked (op{1}, pk (x), pk (y));
%!   assert (islogical (t));
%!   assert (t, feval (op{1}, x, y));
%! end
%! assert (quorvpacked ("eq", pk (0), 0, "b_double"));
%! assert (size (quorvpacked ("lt", pk (ones (2, 1, 3)), pk (1))), [2 1 3]);

% Refusals.
%!error <OP must be one of plus> quorvpacked ("power", [1; 1; 1; 2; 1; 53], [1; 1; 1; 2; 1; 53])
%!error <Usage: D = quorvpacked> quorvpacked ("plus", [1; 1; 1; 2; 1; 53])
%!error <Usage: D = quorvpacked> quorvpacked ("uminus", [1; 1; 1; 2; 1; 53], 1)
%!error <Usage: D = quorvpacked> quorvpacked ("plus", [1; 1; 1; 2; 1; 53], 1, "c_double")
%!error <A is not a quorvin's storage> quorvpacked ("plus", [1; 1; 1; 2; 1], [1; 1; 1; 2; 1; 53])
%!error <B is not a quorvin's storage> quorvpacked ("plus", [1; 1; 1; 2; 1; 53], [1; 1; 1; 2; 1; 54])
%!error <B is not a quorvin's storage> quorvpacked ("plus", [1; 1; 1; 2; 1; 53], [1; 1; NaN; 2; 1; 53])
%!error <A is not a quorvin's storage> quorvpacked ("uminus", [1 1 1 2 1 53])
%!error <A must be a real full double array> quorvpacked ("plus", single (1), [1; 1; 1; 2; 1; 53], "a_double")
%!error <operands must have the same mant_length and elem_count, not \(53, 1\) and \(52, 1\)> quorvpacked ("plus", [1; 1; 1; 2; 1; 53], [1; 1; 1; 2; 1; 52])
%!error <operands must have compatible sizes, not 1x2 and 1x3> quorvpacked ("plus", [1; 2; 1; 2; 2; 1; 53], [1; 2; 3; 1; 3; 2; 1; 53])

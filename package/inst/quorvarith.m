% QUORVARITH  What the arithmetic functions share: rows, settings, rounding.
%
%   quorvround, quorvadd, quorvsub, quorvmul, quorvdiv, quorvsqrt and
%   quorvcmp take many Quorvin numbers a call, one number a row, and print
%   nothing. This page holds the rules they have in common; each
%   function's own page adds its usage, operands, special cases and
%   errors.
%
%   Rows
%     Each row of an operand (A, B or Q) holds one Quorvin number, segment
%     0 in column 1: row i has the value A(i,1) + A(i,2)*2^-L +
%     A(i,3)*2^-2L + ..., L = mant_length, read exactly, in normal form or
%     not (quorvsum's own results too). An operand is a full real double
%     matrix of M rows, or none, which give none. Two operands have the
%     same number of rows M, or one of them has a single row, which then
%     stands for every row of the other (as implicit expansion does); they
%     may have different column counts. A column vector of more than one
%     element is refused, as quorvsum reads any vector as one number: pass
%     one number as a row (A.'), or M one-segment numbers with the option
%     'column' (last, optional), which reads a column vector operand as M
%     one-segment numbers.
%
%   Settings
%     mant_length  L, bits per segment of the operands and the result: a
%                  whole number from 1 to @max_chunk_bits@.
%     elem_count   N, the segments of each result: a whole number from 1
%                  to floor(@max_number_bits@/L), so that a result has at most @max_number_bits@
%                  bits (L*N).
%   Each is the first element of a non-empty full real double array; a
%   value that is not a whole number in range is an error.
%
%   Rounding
%     A result R is an M-by-N double matrix, a result a row: the exact
%     result v rounded once to the nearest number of N segments, in the
%     normal form str2quorv returns, correctly rounded to L*N bits. With E
%     the integer where 2^(E-1) <= |v| < 2^E, |v| is rounded to the
%     nearest multiple of 2^(E-L*N), ties to even (E grows by one where
%     that reaches 2^E), and the L*N bits of the result are cut into N
%     chunks of L bits: segment i is chunk i times 2^(E-L), with the sign
%     of v. Segment 0 holds the leading L bits. A chunk of zeros gives +0,
%     whatever the sign of v: zero is N zeros, all +0.
%
%   Special values
%     As in IEEE arithmetic. A number with a NaN segment is NaN; one with
%     infinite segments (and no NaN) is Inf or -Inf, or NaN where they have
%     both signs. A NaN result is [NaN 0 ... 0], an infinite one
%     [Inf 0 ... 0] or [-Inf 0 ... 0].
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
%   Errors they share (the messages; Octave shows each after the function's
%   name and ": ", MATLAB after "Error using" and the name)
%     mant_length not a whole number in range:
%       mant_length must be a whole number from 1 to @max_chunk_bits@
%     elem_count not a whole number in range (MOST is floor(@max_number_bits@/L)):
%       elem_count must be a whole number from 1 to MOST (mant_length*elem_count at most @max_number_bits@)
%     A (likewise B or Q) sparse, complex, not double, or of more than two
%     dimensions:
%       A must be a full real double matrix, one number a row
%     A a column vector of more than one element, without 'column':
%       A is a column vector: pass one number as a row (A.'), or one-segment numbers with the option 'column'
%     A of one row or more but no column:
%       A must have at least one column
%     A and B of different row counts, neither of them 1:
%       A and B must have the same number of rows, or one of them a single row
%     Not enough memory:
%       Out of memory. Type HELP MEMORY for your options.
%
%   See also quorvround, quorvadd, quorvsub, quorvmul, quorvdiv, quorvsqrt,
%   quorvcmp, quorvin.
%
%   quorvarith @QUORVSUM_VERSION@, MIT License.

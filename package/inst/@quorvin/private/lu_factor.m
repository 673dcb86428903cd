% The LU factors of the n-by-n matrix a (rows of N segments) with partial
% pivoting, in one matrix F: U on and above the diagonal, L (unit
% diagonal, not stored) below; row i of F is row p(i) of a. Each entry
% of L and U is one exact dot product rounded once (Crout's order), an
% entry of L then divided by its pivot. The pivot is the candidate of the
% largest segment 0 (its leading L bits: within a factor of 2 of the
% largest, as stable). singular: a pivot column was zero, and the
% factors hold its Inf or NaN.
function [F, p, swaps, singular] = lu_factor(a, n, L, N)
  F = a;
  F(:, end + 1:N) = 0;
  p = (1:n).';
  swaps = 0;
  singular = false;
  one = [1, zeros(1, N - 1)];
  for j = 1:n
    % Column j from row j down: A(i, j) - L(i, 1:j-1) * U(1:j-1, j).
    v = quorvdot(F(matrix_rows(n, j:n, 1:j), :), dot_right(F, n, 1:j - 1, j, one), ...
                 L, N, [n - j + 1, j, 1], 'column');
    [~, q] = max(abs(v(:, 1)));
    singular = singular || v(q, 1) == 0;
    if q > 1
      k = j + q - 1;
      F([matrix_rows(n, j, 1:n); matrix_rows(n, k, 1:n)], :) = ...
          F([matrix_rows(n, k, 1:n); matrix_rows(n, j, 1:n)], :);
      p([j, k]) = p([k, j]);
      v([1, q], :) = v([q, 1], :);
      swaps = swaps + 1;
    end
    F((j - 1) * n + j, :) = v(1, :);
    if j < n
      F(matrix_rows(n, j + 1:n, j), :) = quorvdiv(v(2:end, :), v(1, :), L, N, 'column');
      % Row j right of the diagonal: A(j, c) - L(j, 1:j-1) * U(1:j-1, c).
      c = j + 1:n;
      F(matrix_rows(n, j, c), :) = quorvdot([F(matrix_rows(n, j, 1:j - 1), :); one], ...
          dot_right(F, n, 1:j - 1, c, F(matrix_rows(n, j, c), :)), L, N, [1, j, n - j], 'column');
    end
  end
end

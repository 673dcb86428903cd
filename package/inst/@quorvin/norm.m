% norm(v, p) of a vector: p = 2 (the default) or 'fro', the square root
% of the exact sum of the squares (held to over 2300 bits, with no
% overflow on the way), rounded once; 1, the exact sum of the
% magnitudes rounded once; Inf and -Inf, the greatest and least
% magnitude; another p > 0, the p-th root of the sum of the p-th powers,
% the powers and their sum rounded to twice the precision, the root
% rounded once. norm(A, p) of a matrix: 1 and Inf, the greatest sum of the
% magnitudes of a column or a row, each sum rounded once; 'fro', as a
% vector's 2-norm. NaN where an element is NaN.
function r = norm(x, p)
  if nargin < 2
    p = 2;
  end
  [s, L, dims] = unpack(x.d);
  if numel(dims) > 2
    error('quorvin:norm', 'quorvin: norm takes a vector or a matrix');
  end
  fro = ischar(p) && strcmpi(p, 'fro');
  if ~fro && ~(isnumeric(p) && isscalar(p) && isreal(p) && p > 0 || isequal(p, -Inf))
    error('quorvin:norm', 'quorvin: norm takes a positive p, -Inf or ''fro''');
  end
  s = abs(s);
  N = size(s, 2);
  if is_vector_size(dims) || isempty(s) || fro
    R = vector_norm(s, L, N, p, fro);
  elseif p == 1 || p == Inf
    R = matrix_norm(s, L, N, dims, 1 + (p == Inf));
  else
    error('quorvin:norm', ['quorvin: the norm of a matrix takes p = 1, Inf or ''fro'' ' ...
          '(the 2-norm of a matrix is not supported)']);
  end
  if any(isnan(s(:, 1)))
    R = [NaN, zeros(1, N - 1)];
  end
  r = x;
  r.d = pack(R, L, [1 1]);
end

% The p-norm of the magnitudes s.
function R = vector_norm(s, L, N, p, fro)
  M = size(s, 1);
  if M == 0
    R = zeros(1, N);
  elseif fro || p == 2
    R = two_norm(s, L, N);
  elseif p == 1
    R = quorvadd(s, L, N, 'column');
  elseif abs(p) == Inf
    R = s(least_rows(-sign(p) * s, (1:M).'), :);
  elseif p == fix(p)
    q = quorvadd(quorvmath('pown', s, p, L, 2 * N, 'column'), L, 2 * N, 'column');
    R = quorvmath('nthroot', q, p, L, N);
  else
    q = quorvadd(quorvmath('pow', s, p, L, 2 * N, 'column'), L, 2 * N, 'column');
    R = quorvmath('pow', q, quorvdiv(1, p, L, 2 * N), L, N);
  end
end

% The square root of the sum of the squares, that sum exact to over 2300
% bits (scaled down where it passes the double range), rounded once.
function R = two_norm(s, L, N)
  W = wide_count(L, N);
  q = quorvdot(s, s, L, W, 'column');
  if isinf(q(1)) && all(isfinite(s(:, 1)))
    t = quorvmath('ldexp', s, -600, L, W, 'column');
    R = quorvmath('ldexp', quorvsqrt(quorvdot(t, t, L, W, 'column'), L, N), 600, L, N);
  else
    R = quorvsqrt(q, L, N);
  end
end

% The greatest sum of the magnitudes along dimension along (1: of a
% column, 2: of a row): the greatest of the rounded sums is the rounded
% greatest sum.
function R = matrix_norm(s, L, N, dims, along)
  T = exact_sums(s, slices(dims, along), L, N);
  R = T(least_rows(-T, (1:size(T, 1)).'), :);
end

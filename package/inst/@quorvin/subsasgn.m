% x(i) = y, x(i, j, ...) = y and x(...) = [] as for a double array: an
% array of x's storage positions takes the assignment, then picks the
% rows (y's, and a zero where x grows).
function x = subsasgn(x, s, v)
  if numel(s) ~= 1 || ~strcmp(s(1).type, '()')
    error('quorvin:index', 'quorvin: only x(i) = y assigns to a quorvin');
  end
  if ~isa(x, 'quorvin')  % x(i) = y where x is new or []
    x = like(v, x);
  end
  d = x.d;
  if numel(s.subs) == 1  % x(k) = y of one number, in a loop a hot path: inline
    k = s.subs{1};
    N = d(end - 1);
    M = (numel(d) - 3 - d(end - 2)) / N;
    if isa(k, 'double') && isscalar(k) && k >= 1 && k <= M && k == fix(k)
      if isa(v, 'quorvin')
        e = v.d;
        if numel(e) == N + 5 && e(end) == d(end) && e(end - 1) == N && all(e(N + 1:N + 3) == [1; 1; 2])
          d(k + M * (0:N - 1)) = e(1:N);
          x.d = d;
          return;
        end
      elseif isa(v, 'double') && isscalar(v) && isreal(v) && ~issparse(v)
        d(k + M * (0:N - 1)) = quorvround(v, d(end), N);
        x.d = d;
        return;
      end
    end
  end
  [t, L, dims] = unpack(d);
  [M, N] = size(t);
  where = reshape(1:M, [dims, 1]);
  subs = s(1).subs;
  check_subscripts(subs);
  if isa(v, 'double') && isequal(size(v), [0 0])
    try
      where(subs{:}) = [];
    catch err
      index_error(err);
    end
  else
    V = value_rows(v, L, N);
    K = size(V, 1);
    try
      if K == 1
        where(subs{:}) = M + 1;
      else
        where(subs{:}) = reshape(M + (1:K), size(v));
      end
    catch err
      index_error(err);
    end
    t = [t; V; zeros(1, N)];
    where(where == 0) = M + K + 1;
  end
  x.d = pack(t(where(:), :), L, size(where));
end

% The rows of y at x's precision: a quorvin's own, a double's exact value.
function V = value_rows(v, L, N)
  if isa(v, 'quorvin')
    [V, L2] = unpack(v.d);
    check_precision(L, N, L2, size(V, 2));
  elseif is_real_double(v)
    V = quorvround(v(:), L, N, 'column');
  else
    operand_class_error(v);
  end
end

% A quorvin of v's precision for x, a double array ([] where x is new).
function x = like(v, x)
  if ~is_real_double(x)
    operand_class_error(x);
  end
  [~, L, ~] = unpack(v.d);
  xd = quorvin();
  xd.d = pack(quorvround(x(:), L, v.d(end - 1), 'column'), L, size(x));
  x = xd;
end

% diff(x), diff(x, k), diff(x, k, dim): k-th differences along dim (the
% first that is not 1 by default), dims(dim) - k of them (none where k is
% more). Each is rounded once: a difference of differences is worked
% out exactly at a precision that holds any in the double range.
function r = diff(x, k, varargin)
  if nargin < 2 || isempty(k)
    k = 1;
  end
  if ~is_whole(k, 0, Inf)
    error('quorvin:diff', 'quorvin: the order k of diff(x, k) must be a whole number, 0 or more');
  end
  [s, L, dims] = unpack(x.d);
  [P, dim] = kept_slices(dims, varargin);
  [n, g] = size(P);
  N = size(s, 2);
  W = N;  % one difference is quorvsub's, rounded once
  if k > 1
    W = wide_count(L, N);
  end
  A = quorvround(s(P(:), :), L, W, 'column');  % exactly
  for j = 1:min(k, n)
    at = reshape(1:n * g, n, g);
    hi = at(2:n, :);
    lo = at(1:n - 1, :);
    A = quorvsub(A(hi(:), :), A(lo(:), :), L, W, 'column');
    n = n - 1;
  end
  out = dims;
  out(end + 1:dim) = 1;
  out(dim) = n;
  R = zeros(n * g, N);
  if n > 0
    Q = slices(out, dim);
    R(Q(:), :) = quorvround(A, L, N, 'column');
  end
  r = x;
  r.d = pack(R, L, trim_dims(out));
end

% diff(x), diff(x, k), diff(x, k, dim): k-th differences along dim (the
% first that is not 1 by default), dims(dim) - k of them (none where k is
% more), each rounded once.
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
  [A, n] = differences(s(P(:), :), n, g, k, L, N);
  out = dims;
  out(end + 1:dim) = 1;
  out(dim) = n;
  R = zeros(n * g, N);
  Q = slices(out, dim);
  R(Q(:), :) = A;
  r = x;
  r.d = pack(R, L, trim_dims(out));
end

% The k-th differences of g slices of n rows each, one after another in A,
% and how many each slice has left: a first difference is quorvsub's;
% differences of differences are worked out exactly at a precision that
% holds any in the double range, and rounded at the end.
function [A, n] = differences(A, n, g, k, L, N)
  W = N;
  if k > 1
    W = wide_count(L, N);
    A = quorvround(A, L, W, 'column');  % exactly
  end
  for j = 1:min(k, n)
    at = reshape(1:n * g, n, g);
    hi = at(2:n, :);
    lo = at(1:n - 1, :);
    A = quorvsub(A(hi(:), :), A(lo(:), :), L, W, 'column');
    n = n - 1;
  end
  if W > N
    A = quorvround(A, L, N, 'column');
  end
end

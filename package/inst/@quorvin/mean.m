% mean(x), mean(x, dim), mean(x, 'all'): each sum kept exact (at a
% precision wide enough for any sum in the double range) and divided by
% the count, so the mean is rounded once; the mean of no elements is NaN.
function r = mean(x, varargin)
  [s, L, dims] = unpack(x.d);
  [dims, dim] = reduction_dim(dims, varargin, true);
  [P, out] = slices(dims, dim);
  N = size(s, 2);
  r = x;
  r.d = pack(quorvdiv(exact_sums(s, P, L, wide_count(L, N)), size(P, 1), L, N, 'column'), L, out);
end

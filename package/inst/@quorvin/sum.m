% sum(x), sum(x, dim), sum(x, 'all'): each sum exact, rounded once.
function r = sum(x, varargin)
  [s, L, dims] = unpack(x.d);
  [dims, dim] = reduction_dim(dims, varargin, true);
  [P, out] = slices(dims, dim);
  r = x;
  r.d = pack(exact_sums(s, P, L, size(s, 2)), L, out);
end

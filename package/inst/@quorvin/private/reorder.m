% x's numbers rearranged as f(P, args{:}) rearranges the array P of their
% storage positions: P's shape and order become the result's.
function r = reorder(x, f, varargin)
  [s, L, dims] = unpack(x.d);
  where = f(reshape(1:size(s, 1), [dims, 1]), varargin{:});
  r = x;
  r.d = pack(s(where(:), :), L, size(where));
end

% The storage order stays: only the size changes, as a logical array of
% x's size reshapes.
function r = reshape(x, varargin)
  [s, L, dims] = unpack(x.d);
  r = x;
  r.d = pack(s, L, size(reshape(false([dims, 1]), varargin{:})));
end

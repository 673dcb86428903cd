% The numel(x)-by-N matrix of segments, one number a row in storage order.
function Q = segments(x)
  Q = unpack(x.d);
end

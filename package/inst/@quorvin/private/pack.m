% The storage column of an array: segments s (one number a row, in the
% array's storage order), mant_length L, size dims.
function d = pack(s, L, dims)
  d = [s(:); dims(:); numel(dims); size(s, 2); L];
end

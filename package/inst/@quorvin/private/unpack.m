% The segments (one number a row), mant_length and size held in a
% storage column (pack.m).
function [s, L, dims] = unpack(d)
  L = d(end);
  N = d(end - 1);
  nd = d(end - 2);
  dims = d(end - 2 - nd:end - 3).';
  M = prod(dims);
  s = reshape(d(1:M * N), M, N);
end

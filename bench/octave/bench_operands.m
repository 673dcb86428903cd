% [a, b] = bench_operands()
%
% The 1-by-5 operands of the Octave benchmarks: overlapping numbers in
% normal form (22-bit segments, b's exponent three below a's), the same in
% every run.
function [a, b] = bench_operands()
  L = 22;
  rand("twister", 20240522);
  ca = randi([0, 2^L - 1], 1, 5);
  cb = randi([0, 2^L - 1], 1, 5);
  ca(1) = bitor(ca(1), 2^(L - 1));
  cb(1) = bitor(cb(1), 2^(L - 1));
  a = ca * 2^(1 - L);
  b = cb * 2^(-2 - L);
end

% Digits a precision carries: ceil(L*N*log10(2)) + 1.
function D = shown_digits(L, N)
  D = ceil(L * N * log10(2)) + 1;
end

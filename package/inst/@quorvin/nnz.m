function n = nnz(x)
  [s, ~, dims] = unpack(x.d);
  n = nnz(nonzero_proxy(s, dims));
end

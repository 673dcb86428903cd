% The elements of an array of size dims along dimension dim: column g of
% P lists the storage rows of the g-th slice in order along dim, the
% slices in the storage order of the array reduced along dim (of size
% out, dims with dims(dim) = 1).
function [P, out] = slices(dims, dim)
  dims(end + 1:dim) = 1;
  pre = prod(dims(1:dim - 1));
  n = dims(dim);
  post = prod(dims(dim + 1:end));
  P = reshape(permute(reshape(1:pre * n * post, pre, n, post), [2 1 3]), n, pre * post);
  out = dims;
  out(dim) = 1;
  out = trim_dims(out);
end

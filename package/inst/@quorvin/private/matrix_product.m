% The m-by-n product of the m-by-k a and the k-by-n b (mkn = [m k n]),
% each entry the exact dot product rounded once to (L, N).
function R = matrix_product(a, b, L, N, mkn)
  if prod(mkn) == 0
    R = zeros(mkn(1) * mkn(3), N);
    return;
  end
  R = quorvdot(a, b, L, N, mkn, 'column');
end

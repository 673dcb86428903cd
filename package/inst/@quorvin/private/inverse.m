% The inverse of the n-by-n a (rows of N segments): a \ I, refined;
% a singular a warns and gives Inf everywhere, as doubles do.
function X = inverse(a, n, L, N)
  [X, singular] = solve_square(a, reshape(eye(n), [], 1), n, n, L, N);
  if singular
    X = zeros(n * n, N);
    X(:, 1) = Inf;
  end
end

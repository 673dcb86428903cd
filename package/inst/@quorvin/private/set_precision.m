% quorvin.precision(L, N) sets the default precision, quorvin.precision()
% gives it as [L, N].
function r = set_precision(L, N)
  if nargin == 0
    [L, N] = default_precision();
  else
    if nargin < 2
      [~, N] = default_precision();
    end
    [L, N] = read_options({'mant_length', L, 'elem_count', N}, 22, 5);
    default_precision(L, N);
  end
  r = [L, N];
end

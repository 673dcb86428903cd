% The mant_length and elem_count that new quorvins take where none are
% given; set with quorvin.precision(L, N). It starts at quorvsum's 22, 5.
function [L, N] = default_precision(L_new, N_new)
  persistent L_now N_now
  if isempty(L_now)
    L_now = 22;
    N_now = 5;
  end
  if nargin > 0
    L_now = L_new;
    N_now = N_new;
  end
  L = L_now;
  N = N_now;
end

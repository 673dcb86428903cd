% A quorvin is real: its conjugate is itself.
function r = ctranspose(x)
  r = reorder(x, @ctranspose);
end

% With an index, numel answers how many values x(...) or x.name yields
% (Octave asks before an assignment such as x.name = v): one.
function n = numel(x, varargin)
  if nargin > 1
    n = 1;
  else
    d = x.d;
    n = prod(d(end - 2 - d(end - 2):end - 3));
  end
end

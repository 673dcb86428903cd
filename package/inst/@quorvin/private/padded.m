% The texts t of numbers (a cell) with printf's flags (a char row) and
% width: a "+" or " " before those that are not negative, then blanks to
% the width on the left, on the right with "-", or zeros after the sign
% with "0" (not for Inf and NaN).
function t = padded(t, flags, width)
  t = t(:);
  signless = ~strncmp(t, '-', 1);
  if any(flags == '+')
    t(signless) = strcat({'+'}, t(signless));
  elseif any(flags == ' ')
    t(signless) = strcat({' '}, t(signless));
  end
  short = find(cellfun('length', t) < width);
  for i = short'
    gap = width - numel(t{i});
    if any(flags == '-')
      t{i} = [t{i}, blanks(gap)];
    elseif any(flags == '0') && isempty(regexp(t{i}, '[IN]', 'once'))
      lead = double(any(t{i}(1) == '+- '));
      t{i} = [t{i}(1:lead), repmat('0', 1, gap), t{i}(lead + 1:end)];
    else
      t{i} = [blanks(gap), t{i}];
    end
  end
end

% x = ... without a semicolon: the name, then the numbers as disp writes
% them; a scalar on the name's line, an empty array as [](0x3).
function display(x)
  name = inputname(1);
  if isempty(name)
    name = 'ans';
  end
  [S, L, dims] = unpack(x.d);
  if any(dims == 0)
    fprintf('%s = [](%s)\n', name, dims_text(dims));
  elseif size(S, 1) == 1
    t = scalar_texts(shortest_texts(S, L));
    fprintf('%s = %s\n', name, t{1});
  else
    fprintf('%s =\n\n%s\n', name, array_text(shortest_texts(S, L), dims));
  end
end

% The numbers as Octave shows a double array, each the shortest decimal
% that reads back as it: a scalar alone, a matrix in aligned columns, the
% pages of more dimensions under their names, an empty array as [](0x3).
function disp(x)
  [S, L, dims] = unpack(x.d);
  if any(dims == 0)
    fprintf('[](%s)\n', dims_text(dims));
  elseif size(S, 1) == 1
    t = scalar_texts(shortest_texts(S, L));
    fprintf('%s\n', t{1});
  else
    fprintf('%s', array_text(shortest_texts(S, L), dims));
  end
end

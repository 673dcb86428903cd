function disp(x)
  [segs, L, dims] = unpack(x.d);
  [M, N] = size(segs);
  if M == 1
    fprintf('%s\n', char(shown(row_texts(segs, L, shown_digits(L, N)), shown_digits(L, N))));
  else
    fprintf('  %s quorvin, mant_length %d, elem_count %d\n', ...
            strjoin(arrayfun(@num2str, dims, 'UniformOutput', false), 'x'), L, N);
    if M > 0
      lines = number_lines(segs, L);
      fprintf('\n');
      fprintf('  %s\n', lines{:});
    end
  end
end

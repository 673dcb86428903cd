function disp(x)
  [M, N] = size(x.segs);
  if M == 1
    fprintf('%s\n', char(shown(row_texts(x.segs, x.mant, shown_digits(x.mant, N)), ...
                               shown_digits(x.mant, N))));
  else
    fprintf('  %dx1 quorvin, mant_length %d, elem_count %d\n', M, x.mant, N);
    if M > 0
      lines = number_lines(x.segs, x.mant);
      fprintf('\n');
      fprintf('  %s\n', lines{:});
    end
  end
end

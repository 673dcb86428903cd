% What disp writes for an array of dims (more than one element, none of
% dims 0) whose numbers in storage order are c (quorv2str's %e texts): as
% Octave writes a double array, each page a matrix of aligned columns two
% blanks apart, a page of more than two dimensions under its name
% ans(:,:,k) and a blank line.
function s = array_text(c, dims)
  F = field_texts(c);
  m = dims(1);
  n = dims(2);
  pages = prod(dims(3:end));
  W = size(F, 2) + 2;
  F = [repmat(' ', numel(c), 2), F];
  s = '';
  for p = 1:pages
    block = F((p - 1) * m * n + (1:m * n), :);
    lines = reshape(permute(reshape(block, m, n, W), [1 3 2]), m, W * n);
    rows = cellstr(lines);
    body = sprintf('%s\n', rows{:});
    if pages > 1
      at = cell(1, numel(dims) - 2);
      [at{:}] = ind2sub(dims(3:end), p);
      name = sprintf('ans(:,:%s)', sprintf(',%d', at{:}));
      if m * n == 1
        body = sprintf('%s = %s\n', name, strtrim(body(1:end-1)));
      else
        body = sprintf('%s =\n\n%s', name, body);
        if p < pages
          body = [body, sprintf('\n')];
        end
      end
    end
    s = [s, body];
  end
end

% The shortest decimals that read back as the numbers of S (one a row,
% segment 0 in column 1, read at L bits in the format of size(S, 2)
% segments), quorv2str's %e texts, a cell column.
function c = shortest_texts(S, L)
  [M, N] = size(S);
  if M == 0
    c = cell(0, 1);
  elseif M == 1
    c = {quorv2str(S, L, 'shortest', N)};
  else
    % A column is one number to quorv2str: a zero segment keeps the rows
    % apart, and elem_count keeps their format.
    c = quorv2str([S, zeros(M, N == 1)], L, 'shortest', N);
  end
end

% The quorv2str texts of S's rows (exact, or with digits), a cell column.
function c = row_texts(S, L, varargin)
  [M, N] = size(S);
  if M == 0
    c = cell(0, 1);
  elseif M == 1
    c = {quorv2str(S, L, varargin{:})};
  else
    if N == 1  % quorv2str reads a vector as one number: a zero segment keeps rows apart
      S = [S, zeros(M, 1)];
    end
    c = quorv2str(S, L, varargin{:});
  end
end

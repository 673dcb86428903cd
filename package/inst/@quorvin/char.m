% The exact decimal values (quorv2str), one number a row of a char matrix,
% in storage order.
function s = char(x)
  [S, L] = unpack(x.d);
  s = char(row_texts(S, L));
end

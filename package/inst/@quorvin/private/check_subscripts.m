% Subscripts are numbers, logical masks or ':'; other text would index
% with its character codes.
function check_subscripts(subs)
  for k = 1:numel(subs)
    i = subs{k};
    if ~(isnumeric(i) || islogical(i) || isequal(i, ':'))
      error('quorvin:index', 'quorvin: an index must be whole numbers, a logical mask, or :');
    end
  end
end

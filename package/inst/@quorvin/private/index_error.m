% Octave's refusal of an index into the array of storage positions that
% stands for a quorvin, said of the quorvin's index.
function index_error(err)
  error('quorvin:index', 'quorvin: %s', regexprep(err.message, '^where', 'index '));
end

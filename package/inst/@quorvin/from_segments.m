function x = from_segments(Q, mant_length, varargin)
  if ~is_whole(mant_length, 1, @max_mant_length@)
    error('quorvin:option', 'quorvin: mant_length of Q must be a whole number from 1 to @max_mant_length@');
  end
  if size(Q, 2) == 1 && size(Q, 1) > 1
    error('quorvin:value', ['quorvin: Q is a column vector: pass one number as a row ' ...
          '(Q.''), or one-segment numbers as quorvin(Q)']);
  end
  [L, N] = read_options(varargin, mant_length, 5);
  x = quorvin();
  x.mant = L;
  x.segs = quorvround(Q, mant_length, L, N);
end

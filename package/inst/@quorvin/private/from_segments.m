function x = from_segments(Q, mant_length, varargin)
  if nargin < 2
    error('quorvin:option', 'quorvin: quorvin.from_segments takes Q and its mant_length');
  end
  if ~is_whole(mant_length, 1, @max_mant_length@)
    error('quorvin:option', 'quorvin: mant_length of Q must be a whole number from 1 to @max_mant_length@');
  end
  if size(Q, 2) == 1 && size(Q, 1) > 1
    error('quorvin:value', ['quorvin: Q is a column vector: pass one number as a row ' ...
          '(Q.''), or one-segment numbers as quorvin(Q)']);
  end
  [~, N] = default_precision();
  [L, N] = read_options(varargin, mant_length, N);
  x = quorvin();
  x.d = pack(quorvround(Q, mant_length, L, N), L, [size(Q, 1), 1]);
end

% -*- texinfo -*- (plain text help follows)
% QUORVIN  Extended-precision numbers, correctly rounded, as a numeric array.
%
%   x = quorvin(v)
%   x = quorvin(v, 'mant_length', L, 'elem_count', N)
%   x = quorvin.from_segments(Q, mant_length)
%
%   (The full help text is written with the methods.)
%
%   quorvin @QUORVSUM_VERSION@, MIT License.

% A quorvin is an old-style class over one field, d, a double column:
%   d = [segs(:); dims(:); numel(dims); N; L]
% segs is the M-by-N matrix of segments, one number a row in the array's
% storage order, segment 0 in column 1; dims the array's size; N the
% segments a number (elem_count), L the bits a segment (mant_length).
% One field keeps an operator at two field reads (private/pack.m,
% private/unpack.m). Methods are one file each; private/ holds helpers on
% plain arrays.
function x = quorvin(v, varargin)
  if nargin == 0
    [L, N] = default_precision();
    x = class(struct('d', pack(zeros(0, N), L, [0 0])), 'quorvin');
    return;
  end
  if isa(v, 'quorvin')
    x = v;
    if isempty(varargin)
      return;
    end
    [s, L0, dims] = unpack(v.d);
    [L, N] = read_options(varargin, L0, size(s, 2));
    if L ~= L0 || N ~= size(s, 2)
      x.d = pack(quorvround(s, L0, L, N, 'column'), L, dims);
    end
    return;
  end
  [L, N] = default_precision();
  [L, N] = read_options(varargin, L, N);
  dims = size(v);
  if ischar(v) && (isrow(v) || isempty(v))
    dims = [1 1];
    s = str2quorv(v, L, N);
  elseif iscell(v)
    s = str2quorv(v(:), L, N);
  else
    [s, ok] = number_rows(v, L, N);
    if ~ok
      error('quorvin:value', ['quorvin: the value must be a real full numeric or logical ' ...
            'array, decimal text (a char row or a cell of them), or a quorvin']);
    end
  end
  x = class(struct('d', pack(s, L, dims)), 'quorvin');
end

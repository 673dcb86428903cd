% sort(x), sort(x, dim), sort(..., 'ascend' or 'descend'), [s, i] =
% sort(...): stable as for doubles, NaN last going up and first going
% down; i the places along dim the elements came from.
function [r, i] = sort(x, varargin)
  descend = false;
  args = varargin;
  if ~isempty(args) && ischar(args{end})
    descend = strcmpi(args{end}, 'descend');
    if ~descend && ~strcmpi(args{end}, 'ascend')
      error('quorvin:sort', 'quorvin: sort takes ''ascend'' or ''descend''');
    end
    args(end) = [];
  end
  [s, L, dims] = unpack(x.d);
  P = kept_slices(dims, args);
  Q = sorted_order(s, P, descend);
  R = s;
  R(P(:), :) = s(Q(:), :);
  r = x;
  r.d = pack(R, L, dims);
  if nargout > 1
    pos = zeros(numel(P), 1);
    pos(P(:)) = kron(ones(size(P, 2), 1), (1:size(P, 1)).');
    i = zeros([dims, 1]);
    i(P(:)) = pos(Q(:));
  end
end

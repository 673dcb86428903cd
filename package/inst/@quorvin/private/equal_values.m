% isequal (nan_equal false) and isequaln of the arguments in args.
function t = equal_values(args, nan_equal)
  t = false;
  [a, La, da] = exact_rows(args{1});
  if isempty(da)
    return;
  end
  for k = 2:numel(args)
    [b, Lb, db] = exact_rows(args{k});
    if ~isequal(da, db) || ~equal_rows(a, La, b, Lb, nan_equal)
      return;
    end
  end
  t = true;
end

% Whether the numbers of the rows a and b (mant_length La and Lb, [] for
% doubles, which are exact at any) are equal.
function t = equal_rows(a, La, b, Lb, nan_equal)
  if isempty(La) || isempty(Lb) || (La == Lb && size(a, 2) == size(b, 2))
    L = [La, Lb, 53];
    c = quorvcmp(a, b, L(1), 'column');
  else  % both exactly at a precision of more bits and a lower grid than either
    bits = max(La * size(a, 2), Lb * size(b, 2));
    N = min(ceil(bits / 53) + 1, floor(@max_number_bits@ / 53));
    c = quorvcmp(quorvround(a, La, 53, N, 'column'), quorvround(b, Lb, 53, N, 'column'), 53, 'column');
  end
  if nan_equal
    c(isnan(a(:, 1)) & isnan(b(:, 1))) = 0;
  end
  t = all(c == 0);
end

% A value's rows, mant_length and size: a quorvin's own; a real double's
% elements as one-segment numbers (L []); another real number or logical
% array exactly at 53 bits by 2 (an int64 has 64); dims [] for what is
% not a number.
function [s, L, dims] = exact_rows(v)
  L = [];
  if isa(v, 'quorvin')
    [s, L, dims] = unpack(v.d);
  elseif is_real_double(v)
    s = v(:);
    dims = size(v);
  else
    [s, ok] = number_rows(v, 53, 2);
    dims = size(v);
    if ok
      L = 53;
    else
      dims = [];
    end
  end
end

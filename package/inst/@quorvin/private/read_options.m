% The mant_length and elem_count of name-value options, with defaults.
function [L, N] = read_options(args, L, N)
  if mod(numel(args), 2) ~= 0
    option_error();
  end
  for k = 1:2:numel(args)
    if ischar(args{k}) && strcmpi(args{k}, 'mant_length')
      L = args{k + 1};
    elseif ischar(args{k}) && strcmpi(args{k}, 'elem_count')
      N = args{k + 1};
    else
      option_error();
    end
  end
  if ~is_whole(L, 1, @max_chunk_bits@)
    error('quorvin:option', 'quorvin: mant_length must be a whole number from 1 to @max_chunk_bits@');
  end
  if ~is_whole(N, 1, floor(@max_number_bits@ / L))
    error('quorvin:option', ['quorvin: elem_count must be a whole number from 1 to %d ' ...
          '(mant_length*elem_count at most @max_number_bits@)'], floor(@max_number_bits@ / double(L)));
  end
  L = double(L);
  N = double(N);
end

function option_error()
  error('quorvin:option', ['quorvin: options must be name-value pairs: ' ...
        '''mant_length'', L and ''elem_count'', N']);
end

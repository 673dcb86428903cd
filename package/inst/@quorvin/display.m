function display(x)
  name = inputname(1);
  if isempty(name)
    name = 'ans';
  end
  M = size(x.segs, 1);
  if M == 1
    fprintf('%s = ', name);
    disp(x);
  elseif M == 0
    fprintf('%s = [](0x1) quorvin, mant_length %d, elem_count %d\n', name, x.mant, ...
            size(x.segs, 2));
  else
    fprintf('%s =\n\n', name);
    disp(x);
    fprintf('\n');
  end
end

function display(x)
  name = inputname(1);
  if isempty(name)
    name = 'ans';
  end
  M = numel(x);
  if M == 1
    fprintf('%s = ', name);
    disp(x);
  else
    fprintf('%s =\n\n', name);
    disp(x);
    fprintf('\n');
  end
end

% sprintf's text of the format fmt and the arguments args, where a
% quorvin stands as struct('rows', S, 'mant_length', L), S its numbers one
% a row in storage order: as the builtin, the format is used again while
% arguments are left and stops at a conversion none is left for, an
% array gives its elements one by one and a char array itself whole; the
% quorvin numbers are written by number_format, the rest by the builtin.
function s = print_text(fmt, args)
  [literals, specs] = format_parts(fmt);
  owner = [];
  element = [];
  for a = 1:numel(args)
    n = item_count(args{a});
    owner = [owner; repmat(a, n, 1)];
    element = [element; (1:n)'];
  end
  n = numel(owner);
  k = numel(specs);
  if n == 0 || k == 0
    s = builtin('sprintf', fmt, []);  % each conversion empty, the format once
    return;
  end
  texts = cell(n, 1);
  of = mod((0:n - 1)', k) + 1;  % the conversion each item meets
  for c = 1:k
    for a = unique(owner(of == c))'
      at = find(of == c & owner == a);
      texts(at) = item_texts(args{a}, element(at), specs(c));
    end
  end
  % Passes of the format: its literals (odd rows) and the items' texts;
  % the last pass ends where its items do.
  passes = ceil(n / k);
  pieces = cell(2 * k + 1, passes);
  pieces(1:2:end, :) = repmat(literals, 1, passes);
  pieces(2:2:end, :) = reshape([texts; cell(passes * k - n, 1)], k, passes);
  left = n - (passes - 1) * k;
  if left < k
    pieces(2 * left + 2:end, passes) = {''};
  end
  s = [pieces{:}];
end

% The format's literal texts (as the builtin writes them, one more than
% the conversions) and its conversions.
function [literals, specs] = format_parts(fmt)
  pattern = '%[-+ 0#]*\d*(\.\d*)?[lhLqjzt]*[diouxXfFeEgGaAcs]';
  [texts, starts, ends] = regexp(fmt, pattern, 'match', 'start', 'end');
  % A %% is no conversion: a match right after an odd run of % is text.
  keep = true(size(starts));
  for i = 1:numel(starts)
    run = starts(i) - 1;
    while run >= 1 && fmt(run) == '%'
      run = run - 1;
    end
    keep(i) = mod(starts(i) - 1 - run, 2) == 0;
  end
  texts = texts(keep);
  starts = starts(keep);
  ends = ends(keep);
  bounds = [0, ends; starts, numel(fmt) + 1];
  literals = cell(numel(starts) + 1, 1);
  for i = 1:numel(literals)
    literals{i} = builtin('sprintf', fmt(bounds(1, i) + 1:bounds(2, i) - 1));
  end
  specs = struct('flags', {}, 'width', {}, 'precision', {}, 'conversion', {}, 'text', {});
  for i = 1:numel(texts)
    t = regexprep(texts{i}(2:end - 1), '[lhLqjzt]+$', '');
    nflags = find(~ismember(t, '-+ 0#'), 1) - 1;
    if isempty(nflags)
      nflags = numel(t);
    end
    dot = [find(t == '.', 1), numel(t) + 1];
    precision = -1;  % none given
    if dot(1) <= numel(t)
      precision = whole_of(t(dot(1) + 1:end));
    end
    specs(i) = struct('flags', t(1:nflags), 'width', whole_of(t(nflags + 1:dot(1) - 1)), ...
                      'precision', precision, ...
                      'conversion', texts{i}(end), 'text', texts{i});
  end
end

% The whole number of digits d, 0 for none.
function v = whole_of(d)
  v = sum((d - '0') .* 10 .^ (numel(d) - 1:-1:0));
end

function n = item_count(arg)
  if isstruct(arg)
    n = size(arg.rows, 1);
  elseif ischar(arg)
    n = double(~isempty(arg));
  else
    n = numel(arg);
  end
end

% The texts of the items numbered at of argument arg under directive.
function t = item_texts(arg, at, directive)
  if isstruct(arg)
    t = number_format(arg.rows(at, :), arg.mant_length, directive);
  elseif ischar(arg)
    t = {builtin('sprintf', directive.text, arg)};
  else
    t = strsplit(builtin('sprintf', [directive.text, char(0)], arg(at)), char(0));
    t = t(1:end - 1)';
  end
end

% QUORVSHOW  The figure of a sum: each stage's segments as rows of bits.
%
%   h = quorvshow(a, b, mant_length, elem_count)
%   h = quorvshow(x)
%   h = quorvshow(x, 'mant_length', L)
%
%   quorvshow(a, b, L, N) makes the sum quorvsum(a, b, L, N) makes,
%   silently (through quorvstages), and draws it in the current figure
%   (a new one where there is none): a panel a stage, top to bottom
%   "operand 1", "operand 2", "raw sum" and "result". Each segment is a
%   row of its L bits (2L in the raw sum), placed as quorvsum's trace
%   places its bit rows: segment i (from 0) starts at column
%   L*i + min(e(1) - e(i), 0), e the base-2 exponents of the segments
%   (log2's second output, 0 for a zero), so that a column is one bit
%   weight of the whole number and alignment and carries line up across
%   the panels, which share one bit axis. A row's frame is the row; its
%   1 bits are filled in the segment's colour: blue for a positive
%   segment, red for a negative one, grey for zero. Left of the first
%   row stands the leading exponent e(1), right of each row the
%   segment's value.
%
%   quorvshow(x) draws one number alone, in one panel: a quorvin (a panel
%   for each of its elements), or a row of segments of L bits (22 where
%   'mant_length' is not given; a panel a row of a matrix).
%
%   Rows of more than 4096 bits (L above 2048 in a sum) are drawn as one
%   image a panel of at most 500 pixel columns, each a run of bit columns,
%   coloured where any of its bits is 1. Measured from the call to a
%   printed PNG (Octave 7, gnuplot): bit by bit, a sum of N = 15 segments
%   takes 0.9 s (N = 5 0.4 s, also at L = 2048), the largest under a
%   second, the time growing with the rows; as images, a sum of L =
%   1073741823, the largest, and N = 15 takes 0.5 s.
%
%   Inputs
%     a, b, mant_length, elem_count  as quorvsum takes them (defaults 22
%                      and 5); quorvstages checks them, with its messages.
%     x                a quorvin, or a real double matrix, a number a row.
%
%   Output
%     h  the figure's handle; print(h, '-dpng', file) or saveas save it.
%
%   The graphics objects carry tags, for reading a figure back: each
%   panel (axes) 'quorvshow_panel', its title the stage; each row's frame
%   (patch) 'quorvshow_row', its 1 bits (patch, one face a bit)
%   'quorvshow_bits', with the segment's number (from 1) as UserData;
%   the texts 'quorvshow_exponent' and 'quorvshow_value'; in a panel of
%   long rows the image 'quorvshow_image'.
%
%   Examples
%     quorvshow([1.5 0.25], [0.75 0], 4, 2)   % the Quick start's sum
%     quorvshow(quorvin('0.1'))               % 0.1 in 5 segments of 22 bits
%     figure('visible', 'off');
%     h = quorvshow([3 0.75], [-1 2^-9], 4, 2);
%     print(h, '-dpng', 'sum.png');           % headless, as a PNG
%
%   See also quorvstages, quorvsum, quorvin.
%
%   quorvshow @QUORVSUM_VERSION@, MIT License.
function h = quorvshow(varargin)
  [stages, names, L] = show_stages(varargin);
  h = gcf();
  clf(h);
  widths = cellfun(@(s) s.width, stages);
  long = any(widths > 4096);
  [x0, x1] = show_columns(stages);
  count = numel(stages);
  ax = zeros(1, count);
  for k = 1:count
    ax(k) = subplot(count, 1, k);
    % Room on the right for the segments' values.
    set(ax(k), 'Position', get(ax(k), 'Position') .* [0 1 0 1] + [0.1 0 0.66 0]);
    show_panel(ax(k), stages{k}, names{k}, long, x0, x1);
  end
  if count > 1
    linkaxes(ax, 'x');
  end
end

% The stages to draw, each a struct of its segments and row width, and
% their panel titles.
function [stages, names, L] = show_stages(args)
  if numel(args) == 1 || (numel(args) == 3 && ischar(args{2}))
    [rows, L] = show_number(args);
    stages = cell(1, size(rows, 1));
    names = cell(1, size(rows, 1));
    for k = 1:size(rows, 1)
      stages{k} = show_layout(rows(k, :), L, L);
      names{k} = 'number';
      if size(rows, 1) > 1
        names{k} = sprintf('number %d', k);
      end
    end
    return;
  end
  if numel(args) < 2 || numel(args) > 4
    error('quorvshow: Usage: h = quorvshow(a, b, mant_length, elem_count) or h = quorvshow(x)');
  end
  [A, B, RAW, R] = quorvstages(args{:});
  L = 22;
  if numel(args) >= 3
    % As quorvsum reads a setting: its first element, truncated.
    L = fix(double(args{3}(1)));
  end
  stages = {show_layout(A, L, L), show_layout(B, L, L), ...
            show_layout(RAW, L, 2 * L), show_layout(R, L, L)};
  names = {'operand 1', 'operand 2', 'raw sum', 'result'};
end

% One number's rows of segments and their L.
function [rows, L] = show_number(args)
  x = args{1};
  if isa(x, 'quorvin')
    if numel(args) > 1
      error('quorvshow: a quorvin has its own mant_length');
    end
    rows = segments(x);
    L = mant_length(x);
    return;
  end
  L = 22;
  if numel(args) == 3
    if ~strcmp(args{2}, 'mant_length')
      error('quorvshow: unknown option ''%s''', args{2});
    end
    L = args{3};
  end
  if ~isa(x, 'double') || ~isreal(x) || isempty(x) || ndims(x) > 2
    error('quorvshow: x must be a quorvin or a real double matrix, a number a row');
  end
  if ~isscalar(L) || ~isreal(L) || L ~= fix(L) || L < 1
    error('quorvshow: mant_length must be a positive whole number');
  end
  rows = x;
end

% Where each segment's row starts and which of its columns hold 1 bits
% (from 0 at the row's start), as the trace's bit rows place them.
function s = show_layout(v, L, width)
  v = v(:).';
  [f, e] = log2(v);
  e(~isfinite(v)) = 0;
  d = e(1) - e;
  s.values = v;
  s.lead = e(1);
  s.width = width;
  s.starts = L * (0:numel(v) - 1) + min(d, 0);
  s.ones = cell(1, numel(v));
  for i = 1:numel(v)
    j0 = max(d(i), 0);
    k = 1:min(53, width - j0);
    a = abs(f(i));
    if ~isfinite(a)
      k = [];
    end
    s.ones{i} = j0 + find(mod(floor(a .* 2 .^ k), 2)) - 1;
  end
end

% The bit columns every panel shows: from the leftmost row start to the
% rightmost row end.
function [x0, x1] = show_columns(stages)
  x0 = min(cellfun(@(s) min(s.starts), stages));
  x1 = max(cellfun(@(s) max(s.starts) + s.width, stages));
end

% Blue for a positive segment, red for a negative one, grey for zero.
function c = show_colour(v)
  if v > 0
    c = [0 0.3 0.8];
  elseif v < 0
    c = [0.8 0.1 0.1];
  else
    c = [0.5 0.5 0.5];
  end
end

% One stage's panel: its rows (or one image of them), the leading exponent
% and the segments' values.
function show_panel(ax, s, name, long, x0, x1)
  count = numel(s.values);
  set(ax, 'YDir', 'reverse', 'NextPlot', 'add', 'Tag', 'quorvshow_panel', ...
      'XLim', [x0, x1], 'YLim', [-0.6, count - 0.4], 'YTick', [], 'Box', 'on');
  title(ax, name);
  if long
    show_image(ax, s, x0, x1);
  end
  for i = 1:count
    c = show_colour(s.values(i));
    y = i - 1 + [-0.4 -0.4 0.4 0.4];
    if ~long
      x = s.starts(i) + [0; s.width; s.width; 0];
      patch('Parent', ax, 'XData', x, 'YData', y', 'FaceColor', c + 0.8 * (1 - c), ...
            'EdgeColor', c, 'Tag', 'quorvshow_row', 'UserData', i);
      cols = s.starts(i) + s.ones{i};
      if ~isempty(cols)
        patch('Parent', ax, 'XData', [cols; cols + 1; cols + 1; cols], ...
              'YData', repmat(y', 1, numel(cols)), 'FaceColor', c, ...
              'EdgeColor', 'none', 'Tag', 'quorvshow_bits', 'UserData', i);
      end
    end
    text(x1 + 0.02 * (x1 - x0), i - 1, sprintf('%.17g', s.values(i)), 'Parent', ax, ...
         'Color', c, 'Clipping', 'off', 'Tag', 'quorvshow_value');
  end
  text(x0 - 0.02 * (x1 - x0), 0, sprintf('e = %d', s.lead), 'Parent', ax, ...
       'HorizontalAlignment', 'right', 'Clipping', 'off', 'Tag', 'quorvshow_exponent');
end

% Rows too long for a patch a bit: one RGB image, each pixel column a run
% of bit columns, white outside the rows, the row's light colour inside,
% its full colour where any bit of the run is 1.
function show_image(ax, s, x0, x1)
  count = numel(s.values);
  pixels = min(x1 - x0, 500);
  run = (x1 - x0) / pixels;
  img = ones(count, pixels, 3);
  for i = 1:count
    c = show_colour(s.values(i));
    inside = floor((s.starts(i) - x0) / run) + 1 : ceil((s.starts(i) + s.width - x0) / run);
    set_bits = unique(floor((s.starts(i) + s.ones{i} - x0) / run) + 1);
    for p = 1:3
      img(i, inside, p) = c(p) + 0.8 * (1 - c(p));
      img(i, set_bits, p) = c(p);
    end
  end
  image('Parent', ax, 'XData', x0 + run * ([1 pixels] - 0.5), 'YData', [0 count - 1], ...
        'CData', img, 'Tag', 'quorvshow_image');
end

% Each row of a panel read back: [segment, start, width, colour], and the
% bit columns its 1 bits fill.
%!function [rows, bits] = read_panel (ax)
%!  r = findobj (ax, "Tag", "quorvshow_row");
%!  rows = zeros (numel (r), 6);
%!  bits = cell (1, numel (r));
%!  for q = r'
%!    x = get (q, "XData");
%!    i = get (q, "UserData");
%!    rows(i, :) = [i, x(1), x(2) - x(1), get(q, "EdgeColor")];
%!  endfor
%!  for q = findobj (ax, "Tag", "quorvshow_bits")'
%!    x = get (q, "XData");
%!    bits{get(q, "UserData")} = x(1, :);
%!  endfor
%!endfunction
%!function ax = panels (h)
%!  ax = findobj (h, "Tag", "quorvshow_panel");
%!  [~, k] = sort (arrayfun (@(a) -get (a, "Position")(2), ax));
%!  ax = ax(k);
%!endfunction
%!function t = texts (ax, tag)
%!  o = findobj (ax, "Tag", tag);
%!  [~, k] = sort (arrayfun (@(q) get (q, "Position")(2), o));
%!  t = arrayfun (@(q) get (q, "String"), o(k), "UniformOutput", false)';
%!endfunction

% The Quick start's sum, [1.5 0.25] + [0.75 0] at L = 4, N = 2: its rows
% as the trace prints them ("11", "    0010"; raw sum and result 2.25,
% 0.25 and zeros, the raw sum's rows 8 wide every 4 columns).
%!test
%! h = figure ("visible", "off");
%! unwind_protect
%!   assert (quorvshow ([1.5 0.25], [0.75 0], 4, 2), h);
%!   ax = panels (h);
%!   assert (arrayfun (@(a) get (get (a, "Title"), "String"), ax, "UniformOutput", false), ...
%!           {"operand 1"; "operand 2"; "raw sum"; "result"});
%!   assert (cell2mat (get (ax, "XLim")), repmat ([0 16], 4, 1));
%!   blue = [0 0.3 0.8]; grey = [0.5 0.5 0.5];
%!   want = {[1 0 4 blue; 2 4 4 blue], {[0 1], 6}, {"1.5", "0.25"}, "e = 1"
%!           [1 0 4 blue; 2 4 4 grey], {[0 1], []}, {"0.75", "0"}, "e = 0"
%!           [1 0 8 blue; 2 4 8 blue; 3 8 8 grey], {[0 3], 7, []}, {"2.25", "0.25", "0"}, "e = 2"
%!           [1 0 4 blue; 2 4 4 blue; 3 8 4 grey; 4 12 4 grey], {[0 3], 7, [], []}, ...
%!           {"2.25", "0.25", "0", "0"}, "e = 2"};
%!   for k = 1:4
%!     [rows, bits] = read_panel (ax(k));
%!     assert (rows, want{k, 1});
%!     assert (bits(1:numel (want{k, 2})), want{k, 2});
%!     assert (texts (ax(k), "quorvshow_value"), want{k, 3});
%!     assert (texts (ax(k), "quorvshow_exponent"), {want{k, 4}});
%!   endfor
%! unwind_protect_cleanup
%!   close (h);
%! end_unwind_protect

% A negative operand, red, and a raw sum whose second segment has bits
% beyond its row: 3.046875 + (-1 + 2^-13) = [2 0.751953125 0] raw, the
% result's third segment (2^-5, d = 6) below its row's reach.
%!test
%! h = figure ("visible", "off");
%! unwind_protect
%!   quorvshow ([3 0.75], [-1 2^-9], 4, 2);
%!   ax = panels (h);
%!   blue = [0 0.3 0.8]; red = [0.8 0.1 0.1]; grey = [0.5 0.5 0.5];
%!   want = {[1 0 4 red; 2 4 4 blue], {0, []}, {"-1", "0.001953125"}
%!           [1 0 8 blue; 2 4 8 blue; 3 8 8 grey], {0, [6 7], []}, ...
%!           {"2", "0.751953125", "0"}
%!           [1 0 4 blue; 2 4 4 blue; 3 8 4 blue; 4 12 4 grey], {0, [6 7], [], []}, ...
%!           {"2", "0.75", "0.03125", "0"}};
%!   for k = 1:3
%!     [rows, bits] = read_panel (ax(k + 1));
%!     assert (rows, want{k, 1});
%!     assert (bits(1:numel (want{k, 2})), want{k, 2});
%!     assert (texts (ax(k + 1), "quorvshow_value"), want{k, 3});
%!   endfor
%! unwind_protect_cleanup
%!   close (h);
%! end_unwind_protect

% One number: a panel a row; a negative segment red, zero grey; a segment
% below its row's reach (d = 29 >= L) an empty row; a segment above the
% leading one (d = -2) starts left of its place, as in the trace.
%!test
%! h = figure ("visible", "off");
%! unwind_protect
%!   quorvshow ([1 -0.25; 0 2^-30], "mant_length", 4);
%!   ax = panels (h);
%!   assert (arrayfun (@(a) get (get (a, "Title"), "String"), ax, "UniformOutput", false), ...
%!           {"number 1"; "number 2"});
%!   [rows, bits] = read_panel (ax(1));
%!   assert (rows, [1 0 4 0 0.3 0.8; 2 4 4 0.8 0.1 0.1]);
%!   assert (bits, {0, 6});
%!   assert (texts (ax(1), "quorvshow_value"), {"1", "-0.25"});
%!   [rows, bits] = read_panel (ax(2));
%!   assert (rows, [1 0 4 0.5 0.5 0.5; 2 4 4 0 0.3 0.8]);
%!   assert (bits, cell (1, 2));
%!   assert (texts (ax(2), "quorvshow_exponent"), {"e = 0"});
%!   quorvshow ([0.75 3], "mant_length", 4);
%!   [rows, bits] = read_panel (panels (h));
%!   assert (rows(:, 1:3), [1 0 4; 2 2 4]);
%!   assert (bits, {[0 1], [2 3]});
%!   quorvshow (quorvin ("1.515625", "mant_length", 4, "elem_count", 2));
%!   [rows, bits] = read_panel (panels (h));
%!   assert (rows(:, 1:3), [1 0 4; 2 4 4]);
%!   assert (bits, {[0 1], 6});
%! unwind_protect_cleanup
%!   close (h);
%! end_unwind_protect

% Rows of more than 4096 bits: an image a panel, its 1 bits coloured.
%!test
%! h = figure ("visible", "off");
%! unwind_protect
%!   quorvshow ([1 -0.5], "mant_length", 5000);
%!   ax = panels (h);
%!   assert (isempty (findobj (ax, "Tag", "quorvshow_row")));
%!   img = get (findobj (ax, "Tag", "quorvshow_image"), "CData");
%!   assert (size (img), [2 500 3]);
%!   assert (squeeze (img(:, 1, :)), [0 0.3 0.8; 1 1 1]);
%!   assert (squeeze (img(2, 251, :))', [0.8 0.1 0.1]);
%! unwind_protect_cleanup
%!   close (h);
%! end_unwind_protect

%!error <x must be a quorvin> quorvshow ("1.5")
%!error <mant_length must be> quorvshow ([1 0.5], "mant_length", 0)
%!error <Usage> quorvshow (1, 2, 3, 4, 5)

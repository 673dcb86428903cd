% run_case(k, inputs_file, out_dir[, name]): one call of the function name
% (default quorvsum) with k outputs on the inputs whose MATLAB literals are
% the lines of inputs_file, leaving in out_dir what the stand-in runner
% leaves for the same call:
%   trace  the bytes the call printed
%   hex    per output a line of its values' bit patterns (16 hex digits for
%          a double, 4 for a char's UTF-16 code unit; lowercase,
%          space-separated); with k = 0 the value left in ans
%   error  the error message and a newline, instead of hex
%   shown  the trace, then each output as Octave displays it under the
%          name the runner gives it (r, s, q, R, C; n, E and out3; ans
%          with k = 0): what the runner prints without --hex-out
function run_case(k, inputs_file, out_dir, name)
  if nargin < 4
    name = "quorvsum";
  end
  f = str2func(name);
  literals = strsplit(fileread(inputs_file), "\n");
  literals = literals(1:end-1);
  args = cellfun(@evaluate, literals, "UniformOutput", false);

  % evalc hands back mexPrintf's bytes unchanged, a last line without a
  % newline included.
  outs = cell(1, max(k, 1));
  trace = "";
  message = [];
  try
    switch k
      case 0
        clear ans;
        trace = evalc("f(args{:});");
        outs{1} = ans;
      case 1
        trace = evalc("outs{1} = f(args{:});");
      case 2
        trace = evalc("[outs{1}, outs{2}] = f(args{:});");
      otherwise
        trace = evalc("[outs{1:k}] = f(args{:});");
    end
  catch err
    message = err.message;
  end

  write_bytes(fullfile(out_dir, "trace"), trace);
  if ischar(message)
    % Octave puts the function's name before a MEX error's text.
    prefix = [name ": "];
    if strncmp(message, prefix, numel(prefix))
      message = message(numel(prefix)+1:end);
    else
      message = ["(no '" prefix "' prefix) " message];
    end
    write_bytes(fullfile(out_dir, "error"), [message "\n"]);
  else
    lines = cellfun(@hex_line, outs, "UniformOutput", false);
    write_bytes(fullfile(out_dir, "hex"), strjoin(lines, ""));
    write_bytes(fullfile(out_dir, "shown"), [trace shown(outs, output_names(name, k))]);
  end
end

% The names the runner shows the outputs under: those of the function's
% row of src/functions.txt, then out<j>.
function names = output_names(name, k)
  if k == 0
    names = {"ans"};
    return;
  end
  table = fullfile(fileparts(mfilename("fullpath")), "..", "..", "src", "functions.txt");
  rows = regexp(fileread(table), ['^' name ' *\| *[^|]*\| *([^|]*[^ |])'], "tokens", "lineanchors");
  if isempty(rows)
    error("run_case: %s is no function of src/functions.txt", name);
  end
  names = strsplit(rows{1}{1}, " ");
  names = [names, arrayfun(@(j) sprintf("out%d", j), numel(names)+1:k, "UniformOutput", false)];
  names = names(1:k);
end

% What Octave prints for `name = value` of each output in turn.
function text = shown(outs, names)
  text = "";
  for j = 1:numel(outs)
    text = [text show_one(names{j}, outs{j})];
  end
end

function text = show_one(name, value)
  eval([name " = value;"]);
  text = evalc(name);
end

% A literal's value, with NaN taken as MATLAB's (sign bit set, the x86
% default NaN, as the runner reads it) rather than Octave's own 7ff8...:
% both hosts then hand the plug-in the same bits.
function value = evaluate(literal)
  NaN = typecast(uint64(0xfff8000000000000), "double");
  nan = NaN;
  value = eval(literal);
end

% Bit patterns through uint32 halves, which a double holds exactly; a
% char's code units (text in Octave is UTF-8 bytes, ASCII in these calls);
% a cell as "{MxN}" and its elements' lines, the first after a blank, the
% others after "; ", as the runner writes them.
function line = hex_line(values)
  if iscell(values)
    line = ["{" strjoin(arrayfun(@num2str, size(values), "UniformOutput", false), "x") "}"];
    for k = 1:numel(values)
      separators = {" ", "; "};
      element = hex_line(values{k});
      line = [line separators{1 + (k > 1)} element(1:end-1)];
    end
    line = [line "\n"];
    return;
  end
  if ischar(values)
    line = [strtrim(sprintf("%04x ", double(values(:).'))) "\n"];
    return;
  end
  if !isa(values, "double") || !isreal(values)
    line = sprintf("(not a real double: %s)\n", class(values));
    return;
  end
  words = double(reshape(typecast(values(:).', "uint32"), 2, []));
  line = [strtrim(sprintf("%08x%08x ", words([2 1], :))) "\n"];
end

function write_bytes(path, text)
  fid = fopen(path, "w");
  fwrite(fid, text, "uint8");
  fclose(fid);
end

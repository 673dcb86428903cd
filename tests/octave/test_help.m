% help quorvsum reaches the text of quorvsum.m beside the .mex, while the
% call itself still goes to the .mex.
1;

[~, ~, ext] = fileparts(which("quorvsum"));
if !strcmp(ext, ".mex")
  error("quorvsum resolves to '%s', not the .mex", which("quorvsum"));
end

text = evalc("help quorvsum");
expected = {
  "QUORVSUM  Normalized sum of two Quorvin numbers."
  "r = quorvsum(a, b, mant_length, elem_count, display)"
  "[r, n] = quorvsum(...)"
  "mant_length  bits per segment, 1 to 1073741823 (default 22)."
  "elem_count   N, the number of segments (default 5)."
  "Two or one output argument required or none to just display"
  "Input[1] must be a full double array of at least elem_count elements"
  "IEEE comparisons of NaN, like the 32-bit .mexw32 build."
  ["quorvsum " strtrim(fileread(fullfile(fileparts(mfilename("fullpath")), "..", "..", "VERSION"))) ", MIT License."]
};
missing = expected(cellfun(@(line) isempty(strfind(text, line)), expected));
if !isempty(missing)
  error("help quorvsum lacks:\n%s\n--- it printed:\n%s", strjoin(missing, "\n"), text);
end
printf("help: %d lines found\n", numel(expected));

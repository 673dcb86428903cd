% help of each function (quorvsum, quorvstages, quorv2str, str2quorv, the arithmetic
% functions, quorvmath and quorvdot) reaches the text of the .m file beside
% its .mex file, while the calls themselves still go to the .mex files; help
% quorvarith reaches the page of the rules the arithmetic functions share,
% help quorvshow the text of the plain function that draws a sum.
1;

version = strtrim(fileread(fullfile(fileparts(mfilename("fullpath")), "..", "..", "VERSION")));
% function | lines its help must hold
expected = {
  "quorvsum", {
    "QUORVSUM  Normalized sum of two Quorvin numbers."
    "r = quorvsum(a, b, mant_length, elem_count, display)"
    "[r, n] = quorvsum(...)"
    "mant_length  bits per segment, 1 to 1073741823 (default 22)."
    "elem_count   N, the number of segments (default 5)."
    "Two or one output argument required or none to just display"
    "Input[1] must be a full double array of at least elem_count elements"
    "IEEE comparisons of NaN, like the 32-bit .mexw32 build."
    ["quorvsum " version ", MIT License."]
  }
  "quorvstages", {
    "QUORVSTAGES  The stages of quorvsum's sum of two Quorvin numbers."
    "[A, B, RAW, R] = quorvstages(a, b, mant_length, elem_count)"
    "mant_length  L, bits per segment, 1 to 1073741823 (default 22)."
    "Usage: [A, B, RAW, R] = quorvstages(a, b [, mant_length [, elem_count]])"
    ["quorvstages " version ", MIT License."]
  }
  "quorv2str", {
    "QUORV2STR  The decimal value of a Quorvin number, exact or rounded."
    "s = quorv2str(q, mant_length, digits)"
    "mant_length  L, bits per segment: a whole number from 1 to 1073741823."
    "from 1 to 200000, and beyond 16384 segments with"
    "The exact form is refused when it would be longer than 500000"
    "q must be a non-empty full real double vector"
    "The exact value has at least LENGTH characters, more than 500000; pass digits for a rounded form"
    "quorv2str([1.5 0.25], 4)         % 1.515625"
    ["quorv2str " version ", MIT License."]
  }
  "str2quorv", {
    "STR2QUORV  The Quorvin number nearest to a decimal number."
    "q = str2quorv(s, mant_length, elem_count)"
    "mant_length  L, bits per segment: a whole number from 1 to 53"
    "elem_count   N, the number of segments: a whole number from 1 to"
    "Below the normal range (E < L - 1074)"
    "'TEXT' is not a decimal number"
    "elem_count must be a whole number from 1 to MOST (mant_length*elem_count at most 524288)"
    ["str2quorv " version ", MIT License."]
  }
  "quorvround", {
    "QUORVROUND  Quorvin numbers, one a row, rounded to their nearest normal form."
    "R = quorvround(Q, mant_length_in, mant_length_out, elem_count)"
    "mant_length_in   bits per segment of Q alone: a whole number from 1"
    "Usage: R = quorvround(Q, mant_length, elem_count [, 'column']) or R = quorvround(Q, mant_length_in, mant_length_out, elem_count [, 'column'])"
    "Q must have at most 1048576 columns"
    ["quorvround " version ", MIT License."]
  }
  "quorvadd", {
    "QUORVADD  Correctly rounded sums of Quorvin numbers, one number a row."
    "R = quorvadd(A, B, mant_length, elem_count, 'column')"
    "errors every arithmetic function shares: help quorvarith."
    "A must have at most 1048576 columns"
    ["quorvadd " version ", MIT License."]
  }
  "quorvsub", {
    "QUORVSUB  Correctly rounded differences of Quorvin numbers, one number a row."
    "Usage: R = quorvsub(A, B, mant_length, elem_count [, 'column'])"
    ["quorvsub " version ", MIT License."]
  }
  "quorvmul", {
    "QUORVMUL  Correctly rounded products of Quorvin numbers, one number a row."
    "Usage: R = quorvmul(A, B, mant_length, elem_count [, 'column'])"
    "A must have at most MOST columns at this mant_length (mant_length*columns at most 524288)"
    ["quorvmul " version ", MIT License."]
  }
  "quorvdiv", {
    "QUORVDIV  Correctly rounded quotients of Quorvin numbers, one number a row."
    "x / 0 is Inf or -Inf with the sign of x"
    ["quorvdiv " version ", MIT License."]
  }
  "quorvsqrt", {
    "QUORVSQRT  Correctly rounded square roots of Quorvin numbers, one a row."
    "Usage: R = quorvsqrt(A, mant_length, elem_count [, 'column'])"
    ["quorvsqrt " version ", MIT License."]
  }
  "quorvcmp", {
    "QUORVCMP  The exact order of Quorvin numbers, one number a row."
    "C = quorvcmp(A, B, mant_length)"
    "C  an M-by-1 double column of -1, 0, 1 and NaN."
    "Usage: C = quorvcmp(A, B, mant_length [, 'column'])"
    ["quorvcmp " version ", MIT License."]
  }
  "quorvmath", {
    "QUORVMATH  Correctly rounded elementary functions of Quorvin numbers, one a row."
    "[R, E] = quorvmath('frexp', X, mant_length, elem_count)"
    "mant_length  L, bits per segment of X, Y and R, 1 to 53."
    "functions worked out by series (all but the exact operations; the"
    "constants too) and 524288 for the exact operations (floor,"
    "'NAME' is not a function of quorvmath; help quorvmath lists them"
    "elem_count must be a whole number from 1 to MOST (mant_length*elem_count at most BITS for F)"
    ["quorvmath " version ", MIT License."]
  }
  "quorvdot", {
    "QUORVDOT  Exact dot products, matrix products and cumulative sums of Quorvin numbers."
    "R = quorvdot(A, mant_length, elem_count, 'cumsum', [m n])"
    "Unlike quorvadd, a one-row A or B does not stand for every row here."
    "quorvdot: A has ROWS rows, not m*k = WANT"
    ["quorvdot " version ", MIT License."]
  }
  "quorvarith", {
    "QUORVARITH  What the arithmetic functions share: rows, settings, rounding."
    "nearest multiple of 2^(E-L*N), ties to even (E grows by one where"
    "Below the normal range (E < L - 1074)"
    "A is a column vector: pass one number as a row (A.'), or one-segment numbers with the option 'column'"
    "A and B must have the same number of rows, or one of them a single row"
    ["quorvarith " version ", MIT License."]
  }
  "quorvshow", {
    "QUORVSHOW  The figure of a sum: each stage's segments as rows of bits."
    "h = quorvshow(a, b, mant_length, elem_count)"
    "Rows of more than 4096 bits (L above 2048 in a sum) are drawn as one"
    ["quorvshow " version ", MIT License."]
  }
};
% The .m files that are no plug-in: the page of no function of its own, and
% the plain function.
help_only = {"quorvarith", "quorvshow"};

failures = {};
for k = 1:rows(expected)
  [name, lines] = expected{k, :};
  [~, ~, ext] = fileparts(which(name));
  if !strcmp(ext, ".mex") && !any(strcmp(name, help_only))
    failures{end+1} = sprintf("%s resolves to '%s', not the .mex", name, which(name));
    continue;
  end
  text = evalc(["help " name]);
  missing = lines(cellfun(@(line) isempty(strfind(text, line)), lines));
  if !isempty(missing)
    failures{end+1} = sprintf("help %s lacks:\n%s\n--- it printed:\n%s", name, ...
                              strjoin(missing, "\n"), text);
  end
end
if !isempty(failures)
  error("%s", strjoin(failures, "\n"));
end
printf("help: %d functions, %d lines found\n", rows(expected), ...
       sum(cellfun(@numel, expected(:, 2))));

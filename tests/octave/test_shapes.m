% The outputs' shapes and classes in Octave: r is a 1-by-n real double row
% whatever a's orientation, n a double scalar equal to numel(r), and the
% one-, two- and no-output forms give the same r.
1;

% a | b | settings | numel(r)
cases = {
  % an operand zero: N+1 segments
  [0 0 0 0 0],       [1 2 0 0 0],          {},          6
  [0 -0 0],          [-0 0 0],             {22, 3},     4
  zeros(0, 1),       [],                   {22, 0},     1
  % overlapping: 2N, also when they cancel or lie N-1 segments apart
  [1.5 0.25 0 0 0],  [0.75 0 0 0 0],       {},          10
  [1.5;0.25;0;0;0],  [0.75 0 0 0 0],       {22, 5, 0},  10
  [1.5 0.25 0 0 0],  [0.75;0;0;0;0;7;7],   {},          10
  [1 2 3 4 5],       [-1 -2 -3 -4 -5],     {},          10
  [1 0 0 0 0],       [2^-88 0 0 0 0],      {},          10
  [3 0.75],          [0.75 3],             {4, 2},      4
  % q >= N segments apart: N+q+1
  [1 0 0 0 0],       [2^-110 0 0 0 0],     {},          11
  [1 0 0 0 0],       [2^-154 0 0 0 0],     {},          13
  [2^-154 0 0 0 0],  [1 0 0 0 0],          {},          13
};

failures = {};
for i = 1:rows(cases)
  [a, b, settings, expected] = cases{i, :};
  args = [{a, b}, settings];
  label = sprintf("row %d (%s + %s)", i, mat2str(a), mat2str(b));
  [r, n] = quorvsum(args{:});
  r1 = quorvsum(args{:});
  clear ans;
  trace = evalc("quorvsum(args{:});");
  r0 = ans;
  checks = {
    isa(r, "double") && isreal(r) && !issparse(r), "r is not a real full double"
    isequal(size(r), [1 expected]),                sprintf("size(r) is %s", mat2str(size(r)))
    isa(n, "double") && isreal(n) && isscalar(n),  "n is not a real double scalar"
    isequal(n, numel(r)),                          sprintf("n is %g, numel(r) %d", n, numel(r))
    isequaln(r1, r) && isequaln(r0, r),            "the output forms disagree"
  };
  for c = find(!cell2mat(checks(:, 1)))'
    failures{end+1} = [label ": " checks{c, 2}];
  end
end

if !isempty(failures)
  error("%d shape failures:\n%s", numel(failures), strjoin(failures, "\n"));
end
printf("shapes: %d rows ok\n", rows(cases));

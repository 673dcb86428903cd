% The quorvin type's own tests (each @quorvin/*-tst file, which the
% package's pkg test runs too), here against the build's plug-ins; a
% failure ends Octave with an error.
1;

folder = fullfile(fileparts(which("quorvsum")), "@quorvin");
files = dir(fullfile(folder, "*-tst"));
if (isempty (files))
  error ("test_quorvin: no test files in %s", folder);
end
for k = 1:numel (files)
  [passed, total] = test (fullfile (folder, files(k).name), "quiet", stdout);
  if (total == 0 || passed != total)
    error ("test_quorvin: %d of %d tests of %s passed", passed, total, files(k).name);
  end
end

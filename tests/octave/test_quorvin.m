% The quorvin type's own tests (the @quorvin/*-tst files, which the
% package's pkg test runs too), here against the build's plug-ins; a
% failure ends Octave with an error.
1;

folder = fullfile(fileparts(which("quorvsum")), "@quorvin");
files = dir(fullfile(folder, "*-tst"));
if (isempty (files))
  error ("test_quorvin: no test files in %s", folder);
end
for f = {files.name}
  [passed, total] = test (fullfile (folder, f{1}), "quiet", stdout);
  if (total == 0 || passed != total)
    error ("test_quorvin: %s: %d of %d quorvin tests passed", f{1}, passed, total);
  end
end

% The quorvin type's own tests (every @quorvin/*-tst file, which the
% package's pkg test runs too), here against the build's plug-ins; a
% failure ends Octave with an error.
1;

folder = fullfile(fileparts(which("quorvsum")), "@quorvin");
files = dir(fullfile(folder, "*-tst"));
if (isempty (files))
  error ("test_quorvin: no *-tst file in %s", folder);
end
failed = {};
for k = 1:numel(files)
  [passed, total] = test (fullfile(folder, files(k).name), "quiet", stdout);
  if (total == 0 || passed != total)
    failed{end + 1} = sprintf ("%s: %d of %d passed", files(k).name, passed, total);
  end
end
if (! isempty (failed))
  error ("test_quorvin: %s", strjoin (failed, "; "));
end

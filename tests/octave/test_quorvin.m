% The quorvin type's own tests (@quorvin/quorvin-tst, which the package's
% pkg test runs too), here against the build's plug-ins; a failure ends
% Octave with an error.
1;

file = fullfile(fileparts(which("quorvsum")), "@quorvin", "quorvin-tst");
[passed, total] = test (file, "quiet", stdout);
if (total == 0 || passed != total)
  error ("test_quorvin: %d of %d quorvin tests passed", passed, total);
end

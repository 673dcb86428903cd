% quorvshow's tests against the build's plug-ins: its pkg tests, which
% read the figure back, then a render check: a sum printed headless to a
% PNG of the size asked for, holding the rows' colours. Without gnuplot,
% octave-cli has no toolkit to draw with: the test is skipped (77).
1;

if (! any (strcmp (available_graphics_toolkits (), "gnuplot")) || isempty (file_in_path (getenv ("PATH"), "gnuplot")))
  printf ("test_quorvshow: skipped, gnuplot is not installed (Debian: gnuplot-nox, fonts-freefont-otf)\n");
  exit (77);
end
% octave-cli's one toolkit says it is not the recommended one.
warning ("off", "Octave:gnuplot-graphics");

[passed, total] = test ("quorvshow", "quiet", stdout);
if (total == 0 || passed != total)
  error ("test_quorvshow: pkg tests: %d of %d passed", passed, total);
end

file = [tempname() ".png"];
h = figure ("visible", "off", "PaperUnits", "inches", "PaperPosition", [0 0 8 6]);
unwind_protect
  quorvshow ([3 0.75], [-1 2^-9], 4, 2);
  print (h, "-dpng", "-r80", file);
  img = imread (file);
unwind_protect_cleanup
  close (h);
  if (exist (file, "file"))
    delete (file);
  end
end_unwind_protect
if (! isequal (size (img), [480 640 3]))
  error ("test_quorvshow: the PNG is %s, not 480x640x3", mat2str (size (img)));
end
% Not blank: the positive rows' blue and the negative segment's red are
% there, each on a fair number of pixels.
px = reshape (double (img), [], 3);
blue = sum (all (abs (px - [0 77 204]) < 40, 2));
red = sum (all (abs (px - [204 26 26]) < 40, 2));
if (blue < 200 || red < 50)
  error ("test_quorvshow: blank PNG? %d blue and %d red pixels", blue, red);
end
printf ("test_quorvshow: %d of %d pkg tests; PNG 640x480, %d blue, %d red pixels\n", ...
        passed, total, blue, red);

% The variant build/matlab/build_quorvsum.m builds on each host: the Windows
% deliverables' own in Windows MATLAB, and elsewhere the current normalizer
% with IEEE NaN comparisons (the mexw32 arithmetic) and UTF-8 text.
function test_build_variant()
  here = fileparts(mfilename('fullpath'));
  addpath(fullfile(here, '..', '..', 'build', 'matlab'));
  mexw32 = variant_switches('windows', 32);
  cases = {
    % platform   bits  variant        text
    'windows',   32,   'mexw32',      'cp1250'
    'windows',   64,   'mexw64',      'cp1250'
    'linux',     64,   'matlab-unix', 'utf-8'
    'macos',     64,   'matlab-unix', 'utf-8'
    'octave',    64,   'octave',      'utf-8'
    'octave',    32,   'octave',      'utf-8'
  };
  for k = 1:rows(cases)
    [platform, bits, want, text] = cases{k, :};
    [variant, row] = quorvsum_build_variant(platform, bits);
    assert(variant, want, sprintf('%s, %d bits', platform, bits));
    assert(row.text, text, variant);
  end
  % Outside Windows MATLAB the arithmetic is mexw32's.
  assert(variant_switches('linux', 64), mexw32);
  assert(variant_switches('macos', 64), mexw32);
  % Octave links its own names; its normalizer and NaN switches are mexw32's.
  octave = variant_switches('octave', 64);
  assert(octave(3:4), mexw32(3:4));
  assert(any(strcmp(variant_switches('windows', 64), 'QV_EARLIER_NORMALIZE=1')));
  try
    quorvsum_build_variant('windows', 16);
    error('a 16-bit Windows variant was chosen');
  catch err
    assert(err.identifier, 'quorvsum_build_variant:bits');
  end
  disp('build variants: as expected');
end

% The switches of the variant chosen for a host, as NAME=VALUE strings.
function s = variant_switches(platform, bits)
  [~, row] = quorvsum_build_variant(platform, bits);
  s = strsplit(row.switches);
end

function build_quorvsum(outdir)
% BUILD_QUORVSUM  Builds the quorvsum MEX file with the host's own mex command.
%
%   build_quorvsum          builds into the current folder
%   build_quorvsum(OUTDIR)  builds into OUTDIR
%
%   MATLAB: quorvsum.<mexext>, with the switches of the mexw32 build in a
%   32-bit MATLAB and of the mexw64 build in a 64-bit one, and the
%   interface of 32-bit int sizes the code is written against
%   (-compatibleArrayDims).
%   Octave: quorvsum.mex, with the switches of the octave build.
%
%   Both take the interface from the host's own mex.h. The switches and the
%   list of sources are read from build/variants.cmake and src/CMakeLists.txt,
%   as the CMake builds read them, so that every build stays alike. The trace
%   texts are UTF-8 in the sources and are compiled into Windows-1250 bytes.

  if nargin < 1
    outdir = pwd;
  end
  here = fileparts(mfilename('fullpath'));
  src = fullfile(fileparts(here), 'src');
  in_octave = exist('OCTAVE_VERSION', 'builtin') ~= 0;
  if in_octave
    variant = 'octave';
  elseif is_32_bit()
    variant = 'mexw32';
  else
    variant = 'mexw64';
  end

  defines = variant_defines(fullfile(here, 'variants.cmake'), variant);
  defines = [{'QV_HOST_SDK_MEX_H=1'}, defines(~strncmp(defines, 'QV_HOST_SDK_MEX_H=', 18))];
  args = [strcat('-D', defines), {['-I' src]}, plugin_sources(src)];

  if in_octave
    % mkoctfile's CXXFLAGS from the environment replace its defaults: keep
    % those and add ours.
    defaults = mkoctfile('-p', 'CXXFLAGS');
    old = getenv('CXXFLAGS');
    setenv('CXXFLAGS', [strtrim(defaults) ' -std=c++17 -fexec-charset=CP1250']);
    cleanup = onCleanup(@() restore_cxxflags(old));
    mex('-o', fullfile(outdir, 'quorvsum.mex'), args{:});
  else
    mex('-compatibleArrayDims', compiler_flags(), '-outdir', outdir, ...
        '-output', 'quorvsum', args{:});
  end
end

% Octave: CXXFLAGS as it was, unset if it was (an empty one would still
% replace mkoctfile's defaults).
function restore_cxxflags(old)
  if isempty(old)
    unsetenv('CXXFLAGS');
  else
    setenv('CXXFLAGS', old);
  end
end

% The NAME=VALUE switches of a variant, from build/variants.cmake.
function defines = variant_defines(file, variant)
  text = fileread(file);
  % The variant's test, then perhaps comment lines, then its set(defs ...).
  found = regexp(text, ['variant STREQUAL "' variant '"\)(?:\s*#[^\n]*)*\s*set\(defs ([^)]*)\)'], ...
                 'tokens', 'once');
  if isempty(found)
    error('build_quorvsum:variant', 'no variant %s in %s', variant, file);
  end
  defines = strsplit(strtrim(found{1}));
end

% The plug-in's source files, from the list in src/CMakeLists.txt.
function files = plugin_sources(src)
  text = fileread(fullfile(src, 'CMakeLists.txt'));
  found = regexp(text, 'set\(QUORVSUM_PLUGIN_SOURCES\s+([^)]*)\)', 'tokens', 'once');
  if isempty(found)
    error('build_quorvsum:sources', 'no QUORVSUM_PLUGIN_SOURCES in src/CMakeLists.txt');
  end
  names = strsplit(strtrim(found{1}));
  files = cellfun(@(name) fullfile(src, name), names, 'UniformOutput', false);
end

% A 32-bit MATLAB: one whose arrays hold fewer than 2^31 elements.
function yes = is_32_bit()
  [~, max_elements] = computer;
  yes = max_elements < 2^31;
end

% C++17, UTF-8 sources and Windows-1250 string literals, in the words of
% the compiler mex has been set up with: Microsoft's or a GCC (MinGW on
% Windows). A MATLAB that cannot tell is taken to use Microsoft's on Windows.
function flag = compiler_flags()
  try
    compiler = mex.getCompilerConfigurations('C++', 'Selected');
    microsoft = ~isempty(compiler) && strcmp(compiler(1).Manufacturer, 'Microsoft');
  catch
    microsoft = ispc;
  end
  if microsoft
    flag = 'COMPFLAGS=$COMPFLAGS /std:c++17 /source-charset:utf-8 /execution-charset:.1250';
  else
    flag = 'CXXFLAGS=$CXXFLAGS -std=c++17 -fexec-charset=CP1250';
  end
end

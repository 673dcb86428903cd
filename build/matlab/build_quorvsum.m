function calls = build_quorvsum(outdir, host)
% BUILD_QUORVSUM  Builds the MEX file of every function of src/functions.txt
% (quorvsum, quorv2str, str2quorv, the arithmetic functions, ...) with the
% host's own mex command, each with its help text beside it, and puts the
% number type quorvin (plain .m code on them, the folder @quorvin) with
% them: the files of package/inst.
%
%   build_quorvsum          builds into the current folder
%   build_quorvsum(OUTDIR)  builds into OUTDIR
%   calls = build_quorvsum(OUTDIR, HOST)
%                           builds nothing: returns the arguments of each
%                           mex call the build would make on HOST, one
%                           cell array a call (the compiles of every
%                           source, then a link a function), for checking the
%                           command lines of hosts that are not at hand.
%                           HOST.platform and HOST.bits are as for
%                           quorvsum_build_variant, HOST.compiler is the
%                           Manufacturer mex reports ('Microsoft', 'GNU',
%                           ...). Octave's CXXFLAGS (see below) are not in
%                           them.
%
%   The variant follows the host (quorvsum_build_variant):
%     Octave                     octave, as quorvsum.mex, ...
%     MATLAB on Windows, 32-bit  mexw32, as quorvsum.mexw32, ...
%     MATLAB on Windows, 64-bit  mexw64, as quorvsum.mexw64, ...
%     MATLAB elsewhere           matlab-unix: the current normalizer with
%                                IEEE comparisons of NaN, and UTF-8 text
%   MATLAB builds use the interface of 32-bit int sizes the code is written
%   against (-compatibleArrayDims).
%
%   All take the interface from the host's own mex.h. The switches and the
%   text encoding come from build/variants.txt, and the functions and their
%   layers from src/functions.txt, the tables the CMake builds read, so that
%   every build stays alike. Each source of the layers is compiled once,
%   into OUTDIR/obj, and each function linked from its entry (src/entry.cpp)
%   and the objects of its layers. The trace texts are UTF-8 in the sources
%   and are compiled into the variant's encoding: Windows-1250 bytes for
%   Windows, UTF-8 elsewhere.
%
%   All but quorvsum need Boost's headers (Debian: libboost-dev).
%   Where the compiler does not find them itself, set the environment
%   variable BOOST_INCLUDEDIR (or BOOST_ROOT) to the folder that holds the
%   folder boost.

  if nargin < 1
    outdir = pwd;
  end
  dry_run = nargin >= 2;
  if ~dry_run
    host = this_host();
  end
  here = fileparts(mfilename('fullpath'));
  root = fileparts(fileparts(here));
  src = fullfile(root, 'src');
  in_octave = strcmp(host.platform, 'octave');
  [~, row] = quorvsum_build_variant(host.platform, host.bits);

  defines = [{'QV_HOST_SDK_MEX_H=1'}, strsplit(row.switches)];
  args = [strcat('-D', defines), {['-I' src]}, boost_include()];
  if in_octave
    start = {};
  else
    start = {'-compatibleArrayDims', compiler_flags(row, host.compiler)};
  end
  [names, entries, layers] = function_table(src);
  objdir = fullfile(outdir, 'obj');
  [mex_calls, objects] = compile_calls(src, objdir, unique([layers{:}], 'stable'), start, args, ...
                                       in_octave, object_extension(host.platform));
  for k = 1:numel(names)
    linked = cellfun(@(layer) objects.(layer_field(layer)), layers{k}, 'UniformOutput', false);
    call = [args, {['-DQV_ENTRY=' entries{k}], fullfile(src, 'entry.cpp')}, linked{:}];
    % The rows of a large call run on POSIX threads (src/parallel), which
    % MATLAB's own mex setup links on Linux and macOS; Octave's is told.
    % Windows' threads need no library.
    if in_octave
      mex_calls{end+1} = [{'-pthread', '-o', fullfile(outdir, [names{k} '.mex'])}, call];
    else
      mex_calls{end+1} = [start, {'-outdir', outdir, '-output', names{k}}, call];
    end
  end
  if dry_run
    calls = mex_calls;
    return;
  end

  if in_octave
    % mkoctfile's CXXFLAGS from the environment replace its defaults: keep
    % those and add ours.
    defaults = mkoctfile('-p', 'CXXFLAGS');
    old = getenv('CXXFLAGS');
    setenv('CXXFLAGS', [strtrim(defaults) ' -std=c++17 -ffp-contract=off ' gcc_charset(row.text)]);
    cleanup = onCleanup(@() restore_cxxflags(old));
  end
  for layer = unique([layers{:}], 'stable')
    make_folder(fullfile(objdir, layer{1}));
  end
  for k = 1:numel(mex_calls)
    mex(mex_calls{k}{:});
  end
  copy_inst(fullfile(root, 'package', 'inst'), outdir, strtrim(fileread(fullfile(root, 'VERSION'))), ...
            limits_of(src));
end

% One mex call a source file of the layers, each compiled once into
% OBJDIR/<layer>/, and the objects of each layer (a field a layer).
function [calls, objects] = compile_calls(src, objdir, layers, start, args, in_octave, ext)
  calls = {};
  objects = struct();
  for k = 1:numel(layers)
    sources = layer_sources(src, layers{k});
    folder = fullfile(objdir, layers{k});
    files = cell(1, numel(sources));
    for f = 1:numel(sources)
      [~, stem] = fileparts(sources{f});
      files{f} = fullfile(folder, [stem ext]);
      if in_octave
        calls{end+1} = [{'-c', '-o', files{f}}, args, sources(f)];
      else
        calls{end+1} = [start, {'-c', '-outdir', folder}, args, sources(f)];
      end
    end
    objects.(layer_field(layers{k})) = files;
  end
end

% The .cpp files of one layer, a folder of src/ (not its subfolders), in
% name order.
function sources = layer_sources(src, layer)
  found = dir(fullfile(src, layer, '*.cpp'));
  names = sort({found.name});
  sources = cellfun(@(name) fullfile(src, layer, name), names, 'UniformOutput', false);
  if isempty(sources)
    error('build_quorvsum:layers', 'src/%s holds no .cpp file', layer);
  end
end

% A layer's name as a struct field: gateway/ops as gateway_ops.
function field = layer_field(layer)
  field = strrep(layer, '/', '_');
end

% The objects the host's compilers write: .obj on Windows, .o elsewhere.
function ext = object_extension(platform)
  if strcmp(platform, 'windows')
    ext = '.obj';
  else
    ext = '.o';
  end
end

function make_folder(folder)
  if ~exist(folder, 'dir') && ~mkdir(folder)
    error('build_quorvsum:folder', 'cannot make %s', folder);
  end
end

% The host this runs in, as build_quorvsum(OUTDIR, HOST) takes it.
function host = this_host()
  host.compiler = '';
  if exist('OCTAVE_VERSION', 'builtin') ~= 0
    host.platform = 'octave';
  elseif ispc
    host.platform = 'windows';
  elseif ismac
    host.platform = 'macos';
  else
    host.platform = 'linux';
  end
  host.bits = pointer_bits();
  if ~strcmp(host.platform, 'octave')
    host.compiler = compiler_maker();
  end
end

% The maker of the C++ compiler mex has been set up with. A MATLAB that
% cannot tell is taken to use Microsoft's on Windows.
function maker = compiler_maker()
  maker = '';
  try
    compiler = mex.getCompilerConfigurations('C++', 'Selected');
    if ~isempty(compiler)
      maker = compiler(1).Manufacturer;
    end
  catch
    if ispc
      maker = 'Microsoft';
    end
  end
end

% A 32-bit MATLAB is one whose arrays hold fewer than 2^31 elements.
function bits = pointer_bits()
  [~, max_elements] = computer;
  if max_elements < 2^31
    bits = 32;
  else
    bits = 64;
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

% The rows of src/functions.txt: each function's name, entry and layers
% (a cell of folders of src/, callers first).
function [names, entries, layers] = function_table(src)
  lines = strtrim(strsplit(fileread(fullfile(src, 'functions.txt')), sprintf('\n')));
  lines = lines(~cellfun(@isempty, lines));
  lines = lines(~strncmp(lines, '#', 1));
  names = cell(1, numel(lines));
  entries = names;
  layers = names;
  for k = 1:numel(lines)
    cells = strtrim(strsplit(lines{k}, '|'));
    names{k} = cells{1};
    entries{k} = cells{2};
    layers{k} = strsplit(cells{5});
  end
end

% -I for Boost's headers where the environment names their folder; none
% where the compiler is to find them itself.
function flags = boost_include()
  flags = {};
  for name = {'BOOST_INCLUDEDIR', 'BOOST_ROOT'}
    folder = getenv(name{1});
    if ~isempty(folder)
      flags = {['-I' folder]};
      return;
    end
  end
end

% The files of folder FROM (the help texts and the type's folder) in folder
% TO, with the version and the limits (limits_of) in them; the source's own
% folder is left as it is.
function copy_inst(from, to, version, limits)
  if strcmp(from, to)
    return;
  end
  if ~exist(to, 'dir')
    mkdir(to);
  end
  entries = dir(from);
  for k = 1:numel(entries)
    name = entries(k).name;
    if entries(k).isdir
      if ~strcmp(name, '.') && ~strcmp(name, '..')
        copy_inst(fullfile(from, name), fullfile(to, name), version, limits);
      end
      continue;
    end
    text = filled_in(fileread(fullfile(from, name)), version, limits);
    fid = fopen(fullfile(to, name), 'w');
    if fid < 0
      error('build_quorvsum:help', 'cannot write %s', fullfile(to, name));
    end
    fwrite(fid, text, 'char');
    fclose(fid);
  end
end

% The limits of src/gateway/shared/limits.h, where each is written once as
% `constexpr <type> NAME = VALUE;`: a row {NAME, VALUE} a limit.
function limits = limits_of(src)
  text = fileread(fullfile(src, 'gateway', 'shared', 'limits.h'));
  limits = regexp(text, '^constexpr [a-z ]* ([a-z_0-9]+) = ([0-9]+);', 'tokens', 'lineanchors');
end

% TEXT with @QUORVSUM_VERSION@ and each @NAME@ of a limit filled in, as
% build/inst fills them in for the other builds.
function text = filled_in(text, version, limits)
  text = strrep(text, '@QUORVSUM_VERSION@', version);
  for k = 1:numel(limits)
    text = strrep(text, ['@' limits{k}{1} '@'], limits{k}{2});
  end
end

% GCC's option for the variant's text encoding.
function flag = gcc_charset(text)
  if strcmp(text, 'cp1250')
    flag = '-fexec-charset=CP1250';
  else
    flag = '-fexec-charset=UTF-8';
  end
end

% C++17, no fused multiply-add, UTF-8 sources and string literals in the
% variant's encoding, in the words of the compiler mex has been set up with:
% Microsoft's (maker 'Microsoft') or a GCC (or clang, which takes GCC's
% words).
function flag = compiler_flags(row, maker)
  if strcmp(maker, 'Microsoft')
    flag = ['COMPFLAGS=$COMPFLAGS ' strjoin(msvc_flags(row), ' ')];
  elseif strcmp(row.text, 'cp1250')
    flag = ['CXXFLAGS=$CXXFLAGS -std=c++17 -ffp-contract=off ' gcc_charset(row.text)];
  else
    % Apple's clang has no -fexec-charset; UTF-8 is its default.
    flag = 'CXXFLAGS=$CXXFLAGS -std=c++17 -ffp-contract=off';
  end
end

% cl's options, added to those of mex's own setup.
function flags = msvc_flags(row)
  flags = {'/std:c++17'};
  % C++ exceptions: the decimal code catches a failed allocation at its
  % entry. /EHs and not /EHsc: the host's functions are extern "C" and
  % mexErrMsgTxt may leave by an exception (as Octave's does), so the
  % frames that call them must unwind too.
  flags{end+1} = '/EHs';
  % Each operation rounded as written, in the sources' order
  % (/fp:precise), and no multiply and add fused into one. cl has no
  % option that forbids fusing under /fp:precise (/fp:contract allows it,
  % and /fp:precise stopped allowing it by default only in Visual Studio
  % 2022), so every file starts with #pragma fp_contract(off), from
  % src/platform/no_contraction.h on the -I path to src. /fp:strict
  % forbids it too, but also has cl assume the floating-point environment
  % may change anywhere, which this code never does, and costs
  % optimizations for it.
  flags = [flags, {'/fp:precise', '/FIplatform/no_contraction.h'}];
  % The 32-bit target's doubles in SSE2 registers, as every other build's:
  % x87 code rounds intermediates differently (cl's default since 2012).
  if strcmp(row.bits, '32')
    flags{end+1} = '/arch:SSE2';
  end
  % Sources in UTF-8; the trace texts' literals in code page 1250 for the
  % Windows variants.
  flags{end+1} = '/source-charset:utf-8';
  if strcmp(row.text, 'cp1250')
    flags{end+1} = '/execution-charset:.1250';
  else
    flags{end+1} = '/execution-charset:utf-8';
  end
end

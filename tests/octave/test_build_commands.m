% The mex calls build/matlab/build_quorvsum.m makes in MATLAB, with the compilers
% mex may be set up with there, none of which is here: Microsoft's cl on
% both Windows word sizes, printed in full as command lines, and the GCC
% and clang ones by their flags.
function test_build_commands()
  root = canonicalize_file_name(fullfile(fileparts(mfilename('fullpath')), '..', '..'));
  addpath(fullfile(root, 'build', 'matlab'));
  src = fullfile(root, 'src');
  boost = 'C:\local\boost 1.84';
  old_boost = {getenv('BOOST_INCLUDEDIR'), getenv('BOOST_ROOT')};
  cleanup = onCleanup(@() restore_boost(old_boost));
  setenv('BOOST_INCLUDEDIR', boost);

  cl = '/std:c++17 /EHs /fp:precise /FIplatform/no_contraction.h';
  cases = {
    % platform  bits  compiler     the compiler flags mex is given
    'windows',  64,   'Microsoft', ['COMPFLAGS=$COMPFLAGS ' cl ' /source-charset:utf-8 /execution-charset:.1250']
    'windows',  32,   'Microsoft', ['COMPFLAGS=$COMPFLAGS ' cl ' /arch:SSE2 /source-charset:utf-8 /execution-charset:.1250']
    'windows',  64,   'GNU',       'CXXFLAGS=$CXXFLAGS -std=c++17 -ffp-contract=off -fexec-charset=CP1250'
    'linux',    64,   'GNU',       'CXXFLAGS=$CXXFLAGS -std=c++17 -ffp-contract=off'
    'macos',    64,   'Apple',     'CXXFLAGS=$CXXFLAGS -std=c++17 -ffp-contract=off'
  };
  switches = struct('mexw64', {{'-DQV_NAMES_700=1', '-DQV_SCALAR_OLD_NAME=0', ...
                                '-DQV_EARLIER_NORMALIZE=1', '-DQV_NAN_UNORDERED_TRUE=0'}}, ...
                    'mexw32', {{'-DQV_NAMES_700=1', '-DQV_SCALAR_OLD_NAME=0', ...
                                '-DQV_EARLIER_NORMALIZE=0', '-DQV_NAN_UNORDERED_TRUE=0'}});
  [names, entries, layers] = listed_functions(src);
  for k = 1:rows(cases)
    [platform, bits, compiler, flags] = cases{k, :};
    what = sprintf('%s, %d bits, %s', platform, bits, compiler);
    calls = build_quorvsum('OUT', struct('platform', platform, 'bits', bits, 'compiler', compiler));
    variant = sprintf('mexw%d', bits);
    common = {};
    if strcmp(compiler, 'Microsoft')
      common = [{'-DQV_HOST_SDK_MEX_H=1'}, switches.(variant), {['-I' src], ['-I' boost]}];
    end
    ext = '.o';
    if strcmp(platform, 'windows')
      ext = '.obj';
    end
    % Every source of every layer compiled once, into OUT/obj/<layer>.
    objects = struct();
    at = 0;
    for layer = unique([layers{:}], 'stable')
      found = dir(fullfile(src, layer{1}, '*.cpp'));
      files = sort({found.name});
      folder = fullfile('OUT', 'obj', layer{1});
      for f = 1:numel(files)
        at++;
        call = calls{at};
        where = [what ': compile ' layer{1} '/' files{f}];
        expect(call(1:4), {'-compatibleArrayDims', flags, '-c', '-outdir'}, where);
        expect(call([5, end]), {folder, fullfile(src, layer{1}, files{f})}, where);
        if ~isempty(common)
          expect(call(6:end - 1), common, [where ', defines and includes']);
        end
        [~, stem] = fileparts(files{f});
        objects.(strrep(layer{1}, '/', '_')){f} = fullfile(folder, [stem ext]);
      end
    end
    % Then each function, from its entry and the objects of its layers.
    expect(numel(calls) - at, numel(names), [what ': functions']);
    for f = 1:numel(names)
      call = calls{at + f};
      where = [what ': ' names{f}];
      expect(call(1:6), {'-compatibleArrayDims', flags, '-outdir', 'OUT', '-output', names{f}}, where);
      linked = cellfun(@(l) objects.(strrep(l, '/', '_')), layers{f}, 'UniformOutput', false);
      tail = [{['-DQV_ENTRY=' entries{f}], fullfile(src, 'entry.cpp')}, linked{:}];
      expect(call(end - numel(tail) + 1:end), tail, [where ': entry and objects']);
      if ~isempty(common)
        expect(call(7:end - numel(tail)), common, [where ', defines and includes']);
        printf('%s\n', command_line(call));
      end
    end
  end

  % The forced include is what keeps cl from fusing a multiply and an add.
  text = fileread(fullfile(src, 'platform', 'no_contraction.h'));
  assert(~isempty(regexp(text, '^#pragma fp_contract\(off\)$', 'lineanchors', 'once')), ...
         'src/platform/no_contraction.h: no #pragma fp_contract(off)');
  disp('build commands: as expected');
end

% The rows of src/functions.txt: names, entries and layers, read here on
% its own, to check the calls against.
function [names, entries, layers] = listed_functions(src)
  names = {};
  entries = {};
  layers = {};
  for line = strsplit(fileread(fullfile(src, 'functions.txt')), "\n")
    if isempty(line{1}) || ~any(line{1}(1) == 'a':'z')
      continue;
    end
    cells = strtrim(strsplit(line{1}, '|'));
    names{end+1} = cells{1};
    entries{end+1} = cells{2};
    layers{end+1} = strsplit(cells{5}, ' ');
  end
end

% A mex call as the command line it stands for; an argument with a space
% in double quotes.
function line = command_line(call)
  quoted = call;
  spaced = ~cellfun(@isempty, strfind(call, ' '));
  quoted(spaced) = strcat('"', call(spaced), '"');
  line = strjoin([{'mex'}, quoted], ' ');
end

function expect(got, want, what)
  if ~isequal(got, want)
    error('%s:\n  got:  %s\n  want: %s', what, disp_text(got), disp_text(want));
  end
end

function s = disp_text(x)
  if iscell(x)
    s = strjoin(cellfun(@(c) disp_text(c), x, 'UniformOutput', false), ' | ');
  elseif ischar(x)
    s = x;
  else
    s = num2str(x);
  end
end

function restore_boost(old)
  names = {'BOOST_INCLUDEDIR', 'BOOST_ROOT'};
  for k = 1:2
    if isempty(old{k})
      unsetenv(names{k});
    else
      setenv(names{k}, old{k});
    end
  end
end

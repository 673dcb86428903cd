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
  [names, files] = listed_sources(src);
  for k = 1:rows(cases)
    [platform, bits, compiler, flags] = cases{k, :};
    what = sprintf('%s, %d bits, %s', platform, bits, compiler);
    calls = build_quorvsum('OUT', struct('platform', platform, 'bits', bits, 'compiler', compiler));
    expect(numel(calls), numel(names), [what ': functions']);
    for f = 1:numel(calls)
      call = calls{f};
      expect(call(1:6), {'-compatibleArrayDims', flags, '-outdir', 'OUT', '-output', names{f}}, ...
             [what ': ' names{f}]);
      expect(call(end - numel(files{f}) + 1:end), files{f}, [what ': sources of ' names{f}]);
      if strcmp(compiler, 'Microsoft')
        variant = sprintf('mexw%d', bits);
        expect(call(7:end - numel(files{f})), ...
               [{'-DQV_HOST_SDK_MEX_H=1'}, switches.(variant), {['-I' src], ['-I' boost]}], ...
               [what ': ' names{f} ', defines and includes']);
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

% The functions of src/sources.txt in the order of their first file, and
% the full paths of each one's files: read here on its own, to check the
% calls against.
function [names, files] = listed_sources(src)
  names = {};
  files = {};
  for line = strsplit(fileread(fullfile(src, 'sources.txt')), "\n")
    cells = strsplit(strtrim(line{1}));
    if isempty(cells{1}) || ~any(cells{1}(1) == 'a':'z')
      continue;
    end
    for fn = cells(2:end)
      at = find(strcmp(names, fn{1}));
      if isempty(at)
        names{end+1} = fn{1};
        files{end+1} = {};
        at = numel(names);
      end
      files{at}{end+1} = fullfile(src, cells{1});
    end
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

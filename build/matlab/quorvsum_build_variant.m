function [variant, row] = quorvsum_build_variant(platform, pointer_bits)
% QUORVSUM_BUILD_VARIANT  The variant build_quorvsum builds, and its row.
%
%   [variant, row] = quorvsum_build_variant(platform, pointer_bits)
%
%   platform is 'octave', 'windows', 'linux' or 'macos' (any other MATLAB
%   platform counts as one of the last two), pointer_bits 32 or 64.
%
%   Octave             octave       current normalizer, IEEE NaN, UTF-8
%   Windows, 32 bits   mexw32       as the mexw32 deliverable
%   Windows, 64 bits   mexw64       as the mexw64 deliverable
%   any other MATLAB   matlab-unix  current normalizer, IEEE NaN, UTF-8
%
%   row holds the variant's fields of build/variants.txt (name, host, bits,
%   text, export, resource, file, switches), as strings.

  switch platform
    case 'octave'
      variant = 'octave';
    case 'windows'
      if pointer_bits == 32
        variant = 'mexw32';
      elseif pointer_bits == 64
        variant = 'mexw64';
      else
        error('quorvsum_build_variant:bits', 'no Windows variant for %d-bit pointers', pointer_bits);
      end
    otherwise
      variant = 'matlab-unix';
  end
  row = variant_row(fullfile(fileparts(fileparts(mfilename('fullpath'))), 'variants.txt'), variant);
end

% The row of the table whose name is variant.
function row = variant_row(file, variant)
  fields = {'name', 'host', 'bits', 'text', 'export', 'resource', 'file', 'switches'};
  lines = strsplit(fileread(file), sprintf('\n'));
  for k = 1:numel(lines)
    line = lines{k};
    if isempty(line) || ~any(line(1) == 'a':'z')
      continue;
    end
    cells = strtrim(strsplit(line, '|'));
    if numel(cells) == numel(fields) && strcmp(cells{1}, variant)
      row = cell2struct(cells(:), fields(:), 1);
      return;
    end
  end
  error('quorvsum_build_variant:variant', 'no variant %s in %s', variant, file);
end

% Dimensions as Octave writes them: 0x3, 2x0x4.
function s = dims_text(dims)
  s = sprintf('%dx', dims);
  s = s(1:end - 1);
end

% As for a double array.
function t = isfloat(x)  %#ok<INUSD>
  t = true;
end

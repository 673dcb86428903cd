% As for a double array.
function t = isnumeric(x)  %#ok<INUSD>
  t = true;
end

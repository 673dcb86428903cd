% As for a double array.
function t = isreal(x)  %#ok<INUSD>
  t = true;
end

function t = is_real_double(v)
  t = isa(v, 'double') && isreal(v) && ~issparse(v);
end

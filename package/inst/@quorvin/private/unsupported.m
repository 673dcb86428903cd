function unsupported(what)
  error('quorvin:operation', 'quorvin: %s is not supported', what);
end

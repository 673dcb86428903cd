% QUORVMUL  (help text to come)

% QUORVDIV  (help text to come)

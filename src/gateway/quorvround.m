% QUORVROUND  (help text to come)

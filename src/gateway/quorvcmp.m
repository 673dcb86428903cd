% QUORVCMP  (help text to come)

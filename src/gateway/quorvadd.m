% QUORVADD  (help text to come)

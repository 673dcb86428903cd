% QUORVSUB  (help text to come)

% QUORVSQRT  (help text to come)

# The tests of quorv2str and str2quorv, one binary per variant: hand-checked
# tables (tests/data/decimal_*.txt), round trips and MPFR as the reference
# of every value. Included from tests/CMakeLists.txt.
quorvsum_mpfr_suite(decimal
  ${CMAKE_CURRENT_LIST_DIR}/reference_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/quorv2str_table_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/str2quorv_table_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/many_numbers_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parse_decimal_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/quorv2str_mpfr_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/round_trip_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sum_value_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/divide_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shortest_test.cpp
)

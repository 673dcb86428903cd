// A hand-checked table of special values (tests/data/elementary_*.txt):
// each line a call and the first segment of its row at elem_count 3.
//   name | function | x | y row, K, or - | mant_length | first
#ifndef QUORVSUM_TESTS_SPECIAL_TABLE_H
#define QUORVSUM_TESTS_SPECIAL_TABLE_H

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "math_support.h"

// Every line of the table through a whole call; K for the functions of
// integer_fns, a Y row for the other binary ones.
inline void expect_special_table(const std::string &file,
                                 const std::set<std::string> &integer_fns) {
  const auto table = read_table(file);
  ASSERT_GT(table.size(), 20u);
  for (const auto &cells : table) {
    ASSERT_EQ(cells.size(), 6u) << cells[0];
    math_case c{cells[1], {parse_vector(cells[2])}, {}, {}, static_cast<int>(parse_value(cells[4])),
                3};
    if (cells[3] != "-") {
      if (integer_fns.count(c.fn))
        c.k = {parse_value(cells[3])};
      else
        c.y = {parse_vector(cells[3])};
    }
    vec want(3, 0.0);
    want[0] = parse_value(cells[5]);
    SCOPED_TRACE(cells[0]);
    expect_rows(c, [&](std::size_t) { return want; });
  }
}

#endif

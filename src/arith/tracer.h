// What the arithmetic prints, and from which display level. Each stage is
// written once over a tracer and compiled twice: with silent_tracer, which
// prints nothing and keeps no listed decomposition, for a call that lists
// nothing; and with listed_tracer, which prints through mexPrintf what the
// call's display level lets through. The level thresholds live here, as
// the tracer's questions, and nowhere in the stages.
#ifndef QUORVSUM_TRACER_H
#define QUORVSUM_TRACER_H

#include "gateway/mex_api.h"

struct silent_tracer {
  static constexpr bool lists = false;
  // Raw addition's own lines (from level 3).
  static constexpr bool narrates_raw_addition() { return false; }
  // The exponent lists of both operands that raw addition compares (level 2).
  static constexpr bool lists_operand_exponents() { return false; }
  // Normalization's own lines and its decomposition lists (level 1).
  static constexpr bool narrates_normalization() { return false; }
  // The recognised sign and the full steps of carry propagation (level 2).
  static constexpr bool details_normalization() { return false; }
  // The level a stage with a function of its own is handed.
  static constexpr int display_level() { return 0; }
  template <class... Args>
  static void print(const char *, Args...) {}
};

struct listed_tracer {
  static constexpr bool lists = true;
  int display;
  bool narrates_raw_addition() const { return display > 2; }
  bool lists_operand_exponents() const { return display > 1; }
  bool narrates_normalization() const { return display > 0; }
  bool details_normalization() const { return display > 1; }
  int display_level() const { return display; }
  template <class... Args>
  static void print(const char *format, Args... args) {
    mexPrintf(format, args...);
  }
};

#endif

// What the arithmetic prints, and from which display level. Each stage is
// written once over a tracer and compiled twice: with silent_tracer, which
// prints nothing and keeps no listed decomposition, for a call that lists
// nothing; and with listed_tracer, which prints through mexPrintf what the
// call's display level lets through. Every level threshold is one of the
// questions below; the stages ask them and never see a level.
#ifndef QUORVSUM_TRACER_H
#define QUORVSUM_TRACER_H

#include "arith/kernel_table.h"
#include "gateway/shared/mex_api.h"

// Whether a call with this display level lists anything (from level 1);
// a listed_tracer is made only for such a call.
static inline bool lists_anything(int display) { return display > 0; }

struct silent_tracer {
  static constexpr bool lists = false;
  // Raw addition's own lines (from level 3).
  static constexpr bool narrates_raw_addition() { return false; }
  // The exponent lists of both operands that raw addition compares (level 2).
  static constexpr bool lists_operand_exponents() { return false; }
  // The mantissa and exponent lists before a picture (level 2).
  static constexpr bool lists_picture_decomposition() { return false; }
  // Normalization's own lines and its decomposition lists (level 1).
  static constexpr bool narrates_normalization() { return false; }
  // The recognised sign and the full steps of carry propagation (level 2).
  static constexpr bool details_normalization() { return false; }
  // The kernels the stages take: the ones asked for.
  static const kernel_table &kernels_for(const kernel_table &asked) { return asked; }
  template <class... Args>
  static void print(const char *, Args...) {}
  template <class V>
  static void print_list(const char *, const V *, int) {}
};

struct listed_tracer {
  static constexpr bool lists = true;
  int display;  // at least 1
  bool narrates_raw_addition() const { return display > 2; }
  bool lists_operand_exponents() const { return display > 1; }
  bool lists_picture_decomposition() const { return display > 1; }
  bool narrates_normalization() const { return display > 0; }
  bool details_normalization() const { return display > 1; }
  // A listed call is bound by its printing and keeps the scalar kernels.
  static const kernel_table &kernels_for(const kernel_table &) { return scalar_kernels; }
  template <class... Args>
  static void print(const char *format, Args... args) {
    mexPrintf(format, args...);
  }
  // One line per value: format gets the index and the value.
  template <class V>
  static void print_list(const char *format, const V *values, int count) {
    for (int i = 0; i < count; i++) mexPrintf(format, i, values[i]);
  }
};

#endif

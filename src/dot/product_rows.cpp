// Dot products and matrix products: each entry's exact products added
// word-aligned into an accumulator and rounded once. The operands are
// converted once for all entries, the entries split over threads.
#include <atomic>

#include "dot/dot.h"
#include "dot/lazy_sum.h"
#include "dot/word_integer.h"
#include "dot/word_number.h"
#include "dot/work_slots.h"
#include "ops/special_values.h"
#include "parallel/parallel.h"

namespace {

// What every share reads, and where it reports.
struct product_job {
  const word_operand *a, *b;
  dot_shape s;
  result_rows r;
  std::int32_t base;
  std::size_t sum_words;
  // Whether row i of a (column j of b) holds a number that is not finite:
  // its entries are then not finite either (null where none is).
  const char *row_special, *column_special;
  work_slots slots;
  std::atomic<bool> failed;
};

// The entry of a row or column holding a number that is not finite, by
// IEEE's rules for the sum of the products: NaN from a NaN, Inf * 0 or
// infinities of both signs, else the infinity.
double special_entry(const product_job &job, std::size_t i, std::size_t j) {
  bool plus = false, minus = false;
  const dot_shape &s = job.s;
  for (std::size_t k = 0; k < s.depth; k++) {
    const word_number &x = job.a->numbers[i * s.a_i + k * s.a_k];
    const word_number &y = job.b->numbers[k * s.b_k + j * s.b_j];
    if (x.kind == value_nan || y.kind == value_nan) return nan_value();
    const bool x_inf = x.kind != value_finite, y_inf = y.kind != value_finite;
    if (!x_inf && !y_inf) continue;
    if ((!x_inf && x.count == 0) || (!y_inf && y.count == 0)) return nan_value();
    const bool x_minus = x_inf ? x.kind == value_minus_inf : x.negative;
    const bool y_minus = y_inf ? y.kind == value_minus_inf : y.negative;
    (x_minus != y_minus ? minus : plus) = true;
  }
  if (plus && minus) return nan_value();
  return inf_value(minus ? -1 : 1);
}

// Entry (i, j) on finite numbers. The numbers of an operand are all of
// one length (convert_operand pads them): na and nb give those lengths
// at compile time where they are short, so that the loops unroll, or 0
// to read them from each number.
template <int na, int nb>
void finite_entry(const product_job &job, const work_slot &w, std::size_t i, std::size_t j) {
  const dot_shape &s = job.s;
  const word_number *xs = job.a->numbers.data() + i * s.a_i;
  const word_number *ys = job.b->numbers.data() + j * s.b_j;
  const word *aw = job.a->words.data(), *bw = job.b->words.data();
  lazy_sum lazy = empty_lazy_sum(w.sum, job.sum_words, job.base);
  for (std::size_t k = 0; k < s.depth; k++) {
    const word_number &x = xs[k * s.a_k], &y = ys[k * s.b_k];
    if (x.count == 0 || y.count == 0) continue;
    const int lx = na ? na : x.count, ly = nb ? nb : y.count;
    if (na && nb) multiply_short<na ? na : 1, nb ? nb : 1>(aw + x.offset, bw + y.offset, w.run);
    else if (lx < long_product_words || ly < long_product_words)
      multiply_runs(aw + x.offset, lx, bw + y.offset, ly, w.run);
    else multiply_long(aw + x.offset, lx, bw + y.offset, ly, w.run);
    lazy_add(&lazy, w.run, lx + ly, std::int64_t{x.low} + y.low - job.base,
             x.negative != y.negative);
  }
  accumulator sum = resolve(&lazy);
  round_accumulator(sum, w.scratch, job.r, i + j * s.m);
  clear(&sum);
}

typedef void (*entry_fn)(const product_job &, const work_slot &, std::size_t, std::size_t);

// The entry function for numbers of na and nb words.
template <int na>
entry_fn entry_for_short(int nb) {
  switch (nb) {
    case 1: return finite_entry<na, 1>;
    case 2: return finite_entry<na, 2>;
    case 3: return finite_entry<na, 3>;
    case 4: return finite_entry<na, 4>;
    case 5: return finite_entry<na, 5>;
    default: return finite_entry<0, 0>;
  }
}
entry_fn entry_for(int na, int nb) {
  switch (na) {
    case 1: return entry_for_short<1>(nb);
    case 2: return entry_for_short<2>(nb);
    case 3: return entry_for_short<3>(nb);
    case 4: return entry_for_short<4>(nb);
    case 5: return entry_for_short<5>(nb);
    default: return finite_entry<0, 0>;
  }
}

void product_share(void *ctx, std::size_t first, std::size_t last) {
  product_job &job = *static_cast<product_job *>(ctx);
  const entry_fn entry = entry_for(job.a->most, job.b->most);
  with_slot(&job.slots, &job.failed, [&](const work_slot &w) {
    for (std::size_t e = first; e < last; e++) {
      const std::size_t i = e % job.s.m, j = e / job.s.m;
      if ((job.row_special && job.row_special[i]) || (job.column_special && job.column_special[j]))
        fill_row(special_entry(job, i, j), job.r, e);
      else
        entry(job, w, i, j);
    }
  });
}

// flags[t] for each of n lines of x, the first numbers `line` apart:
// whether any of the line's count numbers, step apart, is not finite.
const char *mark_special(const word_operand &x, std::size_t n, std::size_t line,
                         std::size_t count, std::size_t step, big_vector<char> *flags) {
  if (!x.any_nonfinite) return nullptr;
  flags->assign(n, 0);
  for (std::size_t t = 0; t < n; t++)
    for (std::size_t k = 0; k < count && !(*flags)[t]; k++)
      (*flags)[t] = x.numbers[t * line + k * step].kind != value_finite;
  return flags->data();
}

}  // namespace

conversion dot_rows(const operand &a, const operand &b, const dot_shape &s, const result_rows &r) {
  const std::size_t entries = s.m * s.n;
  if (entries == 0) return converted;
  return guarded([&] {
    // A's rows of the product made contiguous where they are strided.
    const bool transpose = s.a_i == 1 && s.a_k == s.m && s.m > 1 && s.depth > 1;
    word_operand x, y;
    convert_operand(a, transpose ? s.m : 0, s.depth, &x);
    convert_operand(b, 0, 0, &y);
    product_job job;
    job.a = &x;
    job.b = &y;
    job.s = s;
    if (transpose) {
      job.s.a_i = s.depth;
      job.s.a_k = 1;
    }
    job.r = r;
    job.failed = false;
    big_vector<char> row_flags, column_flags;
    job.row_special = mark_special(x, s.m, job.s.a_i, s.depth, job.s.a_k, &row_flags);
    job.column_special = mark_special(y, s.n, s.b_j, s.depth, s.b_k, &column_flags);
    job.base = 0;
    std::size_t sum_words = 3;
    if (!no_words(x) && !no_words(y)) {
      job.base = x.low + y.low;
      sum_words = accumulator_words(job.base, std::int64_t{x.top} + y.top);
    }
    // Shares of at least about 2^16 word products, so that small products
    // stay on one thread.
    const double work = static_cast<double>(s.depth) * (x.most + 1) * (y.most + 1);
    const std::size_t min_rows = work >= 65536 ? 1 : static_cast<std::size_t>(65536 / (work + 1));
    job.sum_words = sum_words;
    make_slots(entries, min_rows, lazy_sum_words(sum_words),
               static_cast<std::size_t>(x.most + y.most) + 1,
               rounding_words(r), &job.slots);
    parallel_rows(entries, min_rows, product_share, &job);
    return job.failed ? out_of_memory : converted;
  });
}

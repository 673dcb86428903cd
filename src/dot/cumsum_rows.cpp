// Cumulative sums down the columns of a matrix: each number added exactly
// into its column's accumulator, and every partial sum rounded once. The
// columns are split over threads.
#include <atomic>

#include "dot/dot.h"
#include "dot/word_number.h"
#include "dot/work_slots.h"
#include "ops/special_values.h"
#include "parallel/parallel.h"

namespace {

struct cumsum_job {
  const word_operand *a;
  std::size_t m;
  result_rows r;
  std::int32_t base;
  work_slots slots;
  std::atomic<bool> failed;
};

// What the non-finite numbers so far make of a sum, by IEEE addition.
struct specials {
  bool nan = false, plus = false, minus = false;
  void add(unsigned char kind) {
    nan = nan || kind == value_nan;
    plus = plus || kind == value_inf;
    minus = minus || kind == value_minus_inf;
  }
  bool any() const { return nan || plus || minus; }
  double value() const { return nan || (plus && minus) ? nan_value() : inf_value(plus ? 1 : -1); }
};

void column(const cumsum_job &job, const work_slot &w, std::size_t j) {
  accumulator sum = empty_accumulator(w.sum, job.base);
  specials so_far;
  const word *aw = job.a->words.data();
  for (std::size_t i = 0; i < job.m; i++) {
    const std::size_t e = i + j * job.m;
    const word_number &x = job.a->numbers[e];
    so_far.add(x.kind);
    if (x.count)
      accumulate(&sum, aw + x.offset, x.count, std::int64_t{x.low} - job.base, x.negative);
    if (so_far.any()) fill_row(so_far.value(), job.r, e);
    else round_accumulator(sum, w.scratch, job.r, e);
  }
  clear(&sum);
}

void cumsum_share(void *ctx, std::size_t first, std::size_t last) {
  cumsum_job &job = *static_cast<cumsum_job *>(ctx);
  with_slot(&job.slots, &job.failed, [&](const work_slot &w) {
    for (std::size_t j = first; j < last; j++) column(job, w, j);
  });
}

}  // namespace

conversion cumsum_rows(const operand &a, std::size_t m, std::size_t n, const result_rows &r) {
  if (m == 0 || n == 0) return converted;
  return guarded([&] {
    word_operand x;
    convert_operand(a, 0, 0, &x);
    cumsum_job job;
    job.a = &x;
    job.m = m;
    job.r = r;
    job.failed = false;
    job.base = no_words(x) ? 0 : x.low;
    const std::size_t sum_words = no_words(x) ? 3 : accumulator_words(x.low, x.top);
    // Shares of at least about 2^16 words added and rounded.
    const double per_row = static_cast<double>(x.most) + static_cast<double>(rounding_words(r));
    const double work = static_cast<double>(m) * per_row;
    const std::size_t min_rows = work >= 65536 ? 1 : static_cast<std::size_t>(65536 / (work + 1));
    make_slots(n, min_rows, sum_words, 0, rounding_words(r), &job.slots);
    parallel_rows(n, min_rows, cumsum_share, &job);
    return job.failed ? out_of_memory : converted;
  });
}

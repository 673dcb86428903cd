// One call's scratch for its shares of work (work_slots.h).
#include "dot/work_slots.h"
#include "parallel/parallel.h"

void make_slots(std::size_t rows, std::size_t min_rows, std::size_t sum_words,
                std::size_t run_words, std::size_t scratch_words, work_slots *out) {
  // No more shares run at once than threads, nor than min_rows-row ranges.
  std::size_t shares = parallel_threads();
  const std::size_t ranges = min_rows ? rows / min_rows : rows;
  if (ranges < shares) shares = ranges;
  // Fewer rows than min_rows gives no whole range (5 rows at 8 apart: 5 / 8 = 0); one slot
  // remains, and the division by shares below stays defined.
  if (shares == 0) shares = 1;
  out->count = shares;
  out->sum_words = sum_words;
  out->run_words = run_words;
  out->scratch_words = scratch_words;
  const std::size_t each = sum_words + run_words + scratch_words;
  // Tested by division, as each * shares itself could wrap and allocate too little.
  if (each > static_cast<std::size_t>(-1) / shares) throw std::bad_alloc();
  out->words.assign(each * shares, 0);
  out->taken.reset(new std::atomic<bool>[shares]);
  // Before C++20 new leaves these atomics uninitialized, so each flag is set before any claim.
  for (std::size_t k = 0; k < shares; k++) out->taken[k] = false;
}

bool claim_slot(work_slots *s, std::size_t *index, work_slot *slot) {
  for (std::size_t k = 0; k < s->count; k++) {
    // exchange returns the old flag, so of several threads racing for slot k just one sees false
    // and takes it.
    if (s->taken[k].exchange(true)) continue;
    word *w = s->words.data() + k * (s->sum_words + s->run_words + s->scratch_words);
    *index = k;
    *slot = work_slot{w, w + s->sum_words, w + s->sum_words + s->run_words};
    return true;
  }
  return false;
}

// The words keep what the share left in them: zeroed once in make_slots, not between claims.
void release_slot(work_slots *s, std::size_t index) { s->taken[index] = false; }

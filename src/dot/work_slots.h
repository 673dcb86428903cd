// The scratch of the shares of one call's work, made before any share
// runs: a share claims a slot (its accumulator's words, a product's run
// and the rounding's words) and gives it back when it ends.
#ifndef QUORVSUM_WORK_SLOTS_H
#define QUORVSUM_WORK_SLOTS_H

#include <atomic>
#include <cstddef>
#include <memory>

#include "dot/accumulator.h"

struct work_slot {
  word *sum, *run, *scratch;
};

struct work_slots {
  big_vector<word> words;
  std::unique_ptr<std::atomic<bool>[]> taken;
  std::size_t count, sum_words, run_words, scratch_words;
};

// Slots for the shares of a job of `rows` rows split at least min_rows
// apart, each with the words given, zeroed.
void make_slots(std::size_t rows, std::size_t min_rows, std::size_t sum_words,
                std::size_t run_words, std::size_t scratch_words, work_slots *out);

// A free slot's index into *slot, or false where every one is taken (a
// share beyond the threads counted, which then makes its own).
bool claim_slot(work_slots *s, std::size_t *index, work_slot *slot);
void release_slot(work_slots *s, std::size_t index);

// body(slot) on a claimed slot, or on one of its own; a failed allocation
// is reported in *failed, as a share cannot end the call itself.
template <typename body_fn>
void with_slot(work_slots *s, std::atomic<bool> *failed, body_fn body) {
  try {
    std::size_t k;
    work_slot slot;
    if (claim_slot(s, &k, &slot)) {
      body(slot);
      release_slot(s, k);
      return;
    }
    big_vector<word> own(s->sum_words + s->run_words + s->scratch_words, 0);
    word *w = own.data();
    body(work_slot{w, w + s->sum_words, w + s->sum_words + s->run_words});
  } catch (const std::bad_alloc &) {
    *failed = true;
  }
}

#endif

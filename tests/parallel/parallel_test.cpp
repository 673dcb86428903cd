// parallel_rows: every row run exactly once, in ranges of at least
// min_rows on no more threads than parallel_threads() gives, the threads
// taking ranges as they come; and that count read from the process's
// cores and QUORVSUM_THREADS.
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "parallel/parallel.h"

namespace {

// What one run of parallel_rows did: each row's runs, the ranges, and the
// threads they ran on.
struct record {
  std::vector<std::atomic<int>> runs;
  std::mutex lock;
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  std::vector<std::thread::id> threads;
  bool pause;  // a millisecond in every range
  record(std::size_t count, bool pause_) : runs(count), pause(pause_) {}
};

void note(void *ctx, std::size_t first, std::size_t last) {
  auto *r = static_cast<record *>(ctx);
  if (r->pause) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  for (std::size_t i = first; i < last; i++) r->runs[i]++;
  std::lock_guard<std::mutex> hold(r->lock);
  r->ranges.emplace_back(first, last);
  r->threads.push_back(std::this_thread::get_id());
}

// QUORVSUM_THREADS set (or unset, null) for one scope.
struct thread_setting {
  explicit thread_setting(const char *value) {
    if (value) setenv("QUORVSUM_THREADS", value, 1);
    else unsetenv("QUORVSUM_THREADS");
  }
  ~thread_setting() { unsetenv("QUORVSUM_THREADS"); }
};

unsigned affinity_cores() {
  cpu_set_t set;
  EXPECT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
  return static_cast<unsigned>(std::min(CPU_COUNT(&set), 64));
}

// Runs [0, count) in ranges of at least min_rows and checks the split.
void expect_split(std::size_t count, std::size_t min_rows, unsigned threads, bool pause = false) {
  SCOPED_TRACE("count " + std::to_string(count) + ", min_rows " + std::to_string(min_rows));
  record r(count, pause);
  parallel_rows(count, min_rows, note, &r);
  for (std::size_t i = 0; i < count; i++) ASSERT_EQ(r.runs[i].load(), 1) << "row " << i;
  const std::size_t most = std::min<std::size_t>(threads, count / std::max<std::size_t>(min_rows, 1));
  ASSERT_GE(r.ranges.size(), 1u);
  if (most < 2) {
    ASSERT_EQ(r.ranges.size(), 1u);  // serial: one range, the caller's
    EXPECT_EQ(r.threads[0], std::this_thread::get_id());
    return;
  }
  for (const auto &range : r.ranges) EXPECT_GE(range.second - range.first, min_rows);
  std::sort(r.threads.begin(), r.threads.end());
  const long used = std::unique(r.threads.begin(), r.threads.end()) - r.threads.begin();
  EXPECT_LE(used, static_cast<long>(most));
  // Ranges of a millisecond each keep the caller busy while the others
  // start.
  if (pause) {
    EXPECT_GE(used, 2);
  }
}

TEST(ParallelRows, EveryRowOnceInRangesOfAtLeastMinRows) {
  const thread_setting unset(nullptr);
  const unsigned threads = parallel_threads();
  const struct {
    std::size_t count, min_rows;
  } cases[] = {
      {0, 1},     {1, 1},         {2, 1},        {5, 0},      // the smallest
      {1999, 1000}, {2000, 1000}, {2001, 1000},  // one share, then two
      {100003, 1000}, {100003, 7}, {1000000, 16384},  // every thread
  };
  for (const auto &c : cases) expect_split(c.count, c.min_rows, threads);
}

TEST(ParallelRows, SlowRangesRunOnSeveralThreads) {
  const thread_setting unset(nullptr);
  if (parallel_threads() < 2) GTEST_SKIP() << "one core";
  expect_split(64000, 1000, parallel_threads(), true);
}

TEST(ParallelRows, OneThreadIsSerial) {
  const thread_setting one("1");
  EXPECT_EQ(parallel_threads(), 1u);
  expect_split(100000, 10, 1);
}

TEST(ParallelThreads, TheCoresCappedByTheSetting) {
  const unsigned cores = affinity_cores();
  const struct {
    const char *value;
    unsigned threads;
  } cases[] = {
      {nullptr, cores}, {"1", 1},   {"2", std::min(2u, cores)}, {"64", cores},
      {"1000", cores},  // capped by the cores
      {"0", cores},     {"", cores}, {"x", cores}, {"2x", cores}, {"-2", cores},  // not a count: unset
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.value ? c.value : "unset");
    const thread_setting setting(c.value);
    EXPECT_EQ(parallel_threads(), c.threads);
  }
}

TEST(ParallelThreads, TheProcessesCoresOnly) {
  // Run on one core, the process may use only that one.
  cpu_set_t all, one;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  int first = 0;
  while (!CPU_ISSET(first, &all)) first++;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const thread_setting unset(nullptr);
  const unsigned threads = parallel_threads();
  sched_setaffinity(0, sizeof all, &all);
  EXPECT_EQ(threads, 1u);
}

}  // namespace

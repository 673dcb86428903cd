// The measurements of one run, collected from the benchmark reporter and
// the Octave loop, and the markdown table made of them.
#ifndef QUORVSUM_BENCH_RESULTS_H
#define QUORVSUM_BENCH_RESULTS_H

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

struct measurement {
  double ns = 0;  // real time per iteration
  std::map<std::string, double> counters;
};

class results {
 public:
  // Keeps each benchmark's time: that of its fastest repetition.
  void take(const std::vector<benchmark::BenchmarkReporter::Run> &runs);
  // "key value" lines written by the Octave loop; false when unreadable.
  bool read_octave(const std::string &path);
  void write_table(std::ostream &out) const;
  // Names of the benchmarks that ended in an error, one a line.
  const std::string &failures() const { return failures_; }

 private:
  // The benchmark's time in ns; NaN (as for a counter or an Octave number)
  // when it did not run.
  double ns(const std::string &name) const;
  double counter(const std::string &name, const std::string &key) const;
  double octave(const std::string &key) const;

  void arithmetic(std::ostream &out) const;
  void vector_paths(std::ostream &out) const;
  void carry_paths(std::ostream &out, const char *const *paths) const;
  void whole_call(std::ostream &out) const;
  void peers(std::ostream &out) const;
  void decimal(std::ostream &out) const;
  void ops(std::ostream &out) const;
  void math(std::ostream &out) const;
  void dot(std::ostream &out) const;
  void octave_loop(std::ostream &out) const;
  void tracing(std::ostream &out) const;
  void goals(std::ostream &out) const;
  std::string octave_text(const std::string &key) const;
  // Derived times, in ns: the host's allocator in a recorded call, the
  // arithmetic less the host::run floor, and the parts of a traced call.
  double allocator(const std::string &name) const;
  double arithmetic_net(const std::string &kind, std::int64_t n) const;
  double inside_printf(int display) const;
  double traced_own(int display) const;

  std::map<std::string, measurement> runs_;
  std::map<std::string, std::string> octave_;
  std::string failures_;
};

// The console reporter, keeping every run it shows.
class collecting_reporter : public benchmark::ConsoleReporter {
 public:
  explicit collecting_reporter(results &into) : into_(into) {}
  void ReportRuns(const std::vector<Run> &runs) override {
    into_.take(runs);
    ConsoleReporter::ReportRuns(runs);
  }

 private:
  results &into_;
};

}  // namespace bench

#endif

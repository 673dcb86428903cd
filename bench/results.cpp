/*
 * Gathers benchmark times and the Octave loop's values under text keys and looks them up again for
 * the tables. Successive calls of take merge into the same map, one entry per key. A lookup that
 * finds nothing gives NaN, which carries through differences and quotients, so the table code
 * needs no check for a measurement that did not run.
 */
#include "results.h"

#include <fstream>
#include <sstream>

#include "table_format.h"

namespace bench {

void results::take(const std::vector<benchmark::BenchmarkReporter::Run> &runs) {
  for (const auto &run : runs) {
    if (run.error_occurred) {
      failures_ += run.benchmark_name() + ": " + run.error_message + "\n";
      continue;
    }
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate) continue;
    // Function name plus arguments, as in print_replay/4: repetitions share the key, and the table
    // can rebuild it.
    std::string name = run.run_name.function_name;
    if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
    // The adjusted time is in the run's own unit: 2.5 at kMicrosecond becomes 2500 ns.
    const double ns = run.GetAdjustedRealTime() *
                      (run.time_unit == benchmark::kNanosecond ? 1.0
                       : run.time_unit == benchmark::kMicrosecond ? 1e3
                       : run.time_unit == benchmark::kMillisecond ? 1e6 : 1e9);
    // The fastest repetition: on a shared machine whole repetitions run up
    // to twice as slow when a neighbour takes the core, never faster.
    auto it = runs_.find(name);
    if (it != runs_.end() && it->second.ns <= ns) continue;
    measurement m;
    m.ns = ns;
    for (const auto &c : run.counters) m.counters[c.first] = c.second.value;
    runs_[name] = m;
  }
}

bool results::read_octave(const std::string &path) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string key, value;
    // The value is the rest of the line, inner spaces included; a key without one is skipped, and
    // a repeated key keeps its last value.
    if (fields >> key && std::getline(fields >> std::ws, value)) octave_[key] = value;
  }
  return true;
}

double results::ns(const std::string &name) const {
  auto it = runs_.find(name);
  return it == runs_.end() ? missing() : it->second.ns;
}

double results::counter(const std::string &name, const std::string &key) const {
  auto it = runs_.find(name);
  if (it == runs_.end()) return missing();
  auto c = it->second.counters.find(key);
  return c == it->second.counters.end() ? missing() : c->second;
}

double results::octave(const std::string &key) const {
  auto it = octave_.find(key);
  if (it == octave_.end()) return missing();
  try {
    // stod reads a leading number, so "12.5 ms" gives 12.5; text without one throws and counts as
    // missing.
    return std::stod(it->second);
  } catch (...) {
    return missing();
  }
}

}  // namespace bench

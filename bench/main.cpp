// The suite's driver: Google Benchmark's flags, and two of its own:
//   --table_out=FILE       writes the markdown table of the run to FILE
//   --octave_results=FILE  takes the Octave loop's numbers into the table
// It fails when a benchmark reports an error, so a smoke run catches one.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "results.h"

namespace {

// The value of --name=VALUE in argument, or null.
const char *option(const char *argument, const char *name) {
  const std::size_t length = std::strlen(name);
  if (std::strncmp(argument, name, length) != 0 || argument[length] != '=') return nullptr;
  return argument + length + 1;
}

}  // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  std::string table_path, octave_path;
  int kept = 1;
  for (int i = 1; i < argc; i++) {
    if (const char *v = option(argv[i], "--table_out")) table_path = v;
    else if (const char *w = option(argv[i], "--octave_results")) octave_path = w;
    else argv[kept++] = argv[i];
  }
  argc = kept;
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  bench::results results;
  if (!octave_path.empty() && !results.read_octave(octave_path)) {
    std::cerr << "cannot read the Octave results " << octave_path << "\n";
    return 1;
  }
  bench::collecting_reporter reporter(results);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  if (!table_path.empty()) {
    std::ofstream out(table_path);
    results.write_table(out);
    if (!out) {
      std::cerr << "cannot write the table to " << table_path << "\n";
      return 1;
    }
  }
  // A benchmark that cannot run fails the suite, smoke runs included.
  if (!results.failures().empty()) {
    std::cerr << "benchmarks that failed:\n" << results.failures();
    return 1;
  }
  return 0;
}

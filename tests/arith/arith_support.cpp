#include "arith_support.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "arith/sum.h"

// Raw addition's storage in a test: a block of the host's, as the gateway
// gives it, whose address goes to context.
static double *host_storage(void *context, int len) {
  double *sum = static_cast<double *>(mxCalloc(static_cast<size_t>(len) + 1, sizeof(double)));
  *static_cast<double **>(context) = sum;
  return sum;
}

raw_add_run run_raw_add(const vec &a, const vec &b, int mant_length, int display,
                        const kernel_table &k) {
  raw_add_run out{};
  const int n = static_cast<int>(a.size());
  vec padded_b = b;
  // A shorter b is filled up with zeros and a longer one is cut, as raw_add gets a single length n
  // for both.
  padded_b.resize(a.size());
  host::call_record rec = in_call([&] {
    double *sum = nullptr;
    with_tracer(display, [&](const auto &t) {
      out.result_len =
          raw_add(t, a.data(), padded_b.data(), n, mant_length, {host_storage, &sum}, k);
    });
    // host_storage has left the block's address in sum; segments past result_len are dropped.
    out.sum.assign(sum, sum + out.result_len);
  });
  if (rec.failed) throw std::runtime_error("raw_add failed: " + rec.error);
  out.printed = rec.printed;
  out.left_blocks = rec.left_blocks;
  return out;
}

normalize_run run_normalize(const vec &raw, int mant_length, int display,
                            const kernel_table &k) {
  normalize_run out{};
  // One segment of room past the raw sum, as raw_add leaves.
  vec values = raw;
  values.push_back(0.0);
  host::call_record rec = in_call([&] {
    int n = static_cast<int>(raw.size());
    // Normalizes in place; n leaves out the extra segment, which is still part of the result.
    with_tracer(display, [&](const auto &t) { normalize(t, values.data(), n, mant_length, k); });
  });
  out.result = values;
  if (rec.failed) throw std::runtime_error("normalize failed: " + rec.error);
  out.printed = rec.printed;
  return out;
}

std::vector<const kernel_table *> runnable_tables() {
  int n;
  const kernel_table *const *tables = runnable_kernels(&n);
  return {tables, tables + n};
}

std::string bits_of(const vec &values) {
  std::string s;
  for (double v : values) {
    std::uint64_t u;
    // Copying the bytes keeps 0.0 and -0.0 apart, though they compare equal.
    std::memcpy(&u, &v, sizeof u);
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, u);
    if (!s.empty()) s += ' ';
    s += buf;
  }
  return s;
}

// One term: number, 2^k or number*2^k.
static double parse_term(const std::string &t) {
  if (t.rfind("bits:", 0) == 0) {
    std::uint64_t u = std::stoull(t.substr(5), nullptr, 16);
    double v;
    std::memcpy(&v, &u, sizeof v);
    return v;
  }
  std::size_t star = t.find('*');
  // Splits at the first star and recurses: 3*2^4 gives 3 * 16 = 48.
  if (star != std::string::npos) return parse_term(t.substr(0, star)) * parse_term(t.substr(star + 1));
  if (t.rfind("2^", 0) == 0) return std::ldexp(1.0, std::stoi(t.substr(2)));
  char *end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // strtod must use up the whole term, so trailing characters throw instead of being ignored.
  if (t.empty() || *end != '\0') throw std::invalid_argument("bad value '" + t + "'");
  return v;
}

double parse_value(const std::string &text) {
  // Split at + and - that are neither leading nor part of an exponent.
  double sum = 0;
  std::size_t start = 0;
  // Running to size() itself closes the last term. In 1-2^-22 the minus at index 1 splits, the one
  // at index 4 follows ^ and does not, so the terms are 1 and -2^-22.
  for (std::size_t i = 1; i <= text.size(); i++) {
    bool at_end = i == text.size();
    char c = at_end ? 0 : text[i];
    char prev = text[i - 1];
    bool split = at_end || ((c == '+' || c == '-') && prev != '^' && prev != 'e' &&
                            prev != 'p' && prev != '*');
    if (!split) continue;
    std::string term = text.substr(start, i - start);
    double sign = 1;
    if (term[0] == '+' || term[0] == '-') {
      sign = term[0] == '-' ? -1 : 1;
      term = term.substr(1);
    }
    double v = sign * parse_term(term);
    // The first term is assigned, not added to 0, which would turn -0.0 into +0.0.
    sum = start == 0 ? v : sum + v;
    start = i;
  }
  return sum;
}

vec parse_vector(const std::string &text) {
  vec v;
  std::istringstream in(text);
  std::string token;
  while (in >> token) v.push_back(parse_value(token));
  return v;
}

static std::string trim(const std::string &s) {
  std::size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::vector<std::vector<std::string>> read_table(const std::string &name) {
  std::ifstream in(std::string(QV_DATA_DIR) + "/" + name);
  if (!in) throw std::runtime_error("cannot open test data " + name);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::size_t start = 0, bar;
    while ((bar = line.find('|', start)) != std::string::npos) {
      cells.push_back(trim(line.substr(start, bar - start)));
      start = bar + 1;
    }
    // The text after the last bar, or a whole line without one, is a cell too, even when empty.
    cells.push_back(trim(line.substr(start)));
    rows.push_back(cells);
  }
  return rows;
}

std::size_t line_count(const std::string &text) {
  std::size_t n = 0;
  // Counts line ends, so an unterminated last line is left out.
  for (char c : text) n += c == '\n';
  return n;
}

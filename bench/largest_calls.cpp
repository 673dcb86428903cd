// quorvsum-largest: the largest calls of str2quorv, quorv2str, the
// arithmetic functions and quorvmath's functions that their limits accept, each made once through the stand-in host as the runner
// makes it, and timed by the wall clock:
//
//   quorvsum-largest [--variant V] [ROW...]
//
// Prints one line a row, tab-separated: its number, its name, how the call
// ended and its seconds. ROW picks rows by number (default all). The inputs
// are made before the clock starts. The long texts are random, exact
// midpoints between two neighbours, or at the lowest scale a number may
// have, where the divisor is largest; the long vectors are random, or spell
// a value just below a rounding tie, which only their last bits tell.
#include <gmp.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "largest_calls.h"

namespace largest {

inputs matrix_call(const std::vector<std::vector<double>> &rows, std::vector<double> settings) {
  inputs in;
  for (const std::vector<double> &q : rows) in.push_back(host::make_row(q));
  for (double x : settings) in.push_back(host::make_scalar(x));
  return in;
}

}  // namespace largest

namespace {

using namespace largest;

// n random decimal digits, the first nonzero.
std::string random_digits(std::size_t n) {
  std::mt19937_64 bits(n);
  std::string d(n, '0');
  for (char &c : d) c = static_cast<char>('0' + bits() % 10);
  if (d[0] == '0') d[0] = '7';
  return d;
}

// The smallest exponent E for which 0.d...eE does not round to zero in
// L*N bits: 10^(E-1) is above the finest grid, 2^(L - 1074 - L*N).
long lowest_exponent(int l, int n) {
  const double finest = static_cast<double>(l - 1074) - static_cast<double>(l) * n;
  return static_cast<long>(std::ceil(finest * std::log10(2.0))) + 1;
}

// The exact decimal text of (2m + 1) * 2^(-shift), m a random number of
// L*N bits: a tie of str2quorv(text, L, N) with all its digits needed.
// shift = L*N + 1 puts it between 1/2 and 1; L*N + 1075 - L at the finest
// grid.
std::string midpoint(int l, int n, long shift) {
  const unsigned long bits = static_cast<unsigned long>(l) * static_cast<unsigned long>(n);
  gmp_randstate_t state;
  gmp_randinit_mt(state);
  gmp_randseed_ui(state, bits);
  mpz_t m, five;
  mpz_inits(m, five, nullptr);
  mpz_urandomb(m, state, bits - 1);
  mpz_setbit(m, bits - 1);
  mpz_mul_2exp(m, m, 1);
  mpz_add_ui(m, m, 1);
  mpz_ui_pow_ui(five, 5, static_cast<unsigned long>(shift));
  mpz_mul(m, m, five);  // (2m + 1) * 2^-shift = (2m + 1) * 5^shift * 10^-shift
  std::string text(mpz_sizeinbase(m, 10) + 2, '\0');
  mpz_get_str(&text[0], 10, m);
  text.resize(text.find('\0'));
  mpz_clears(m, five, nullptr);
  gmp_randclear(state);
  return text + "e-" + std::to_string(shift);
}

// n random segments of 52 bits, the first with its top bit set and the last
// odd, so that the exact text of 2^52 * 0.s0s1s2... at mant_length 52 has
// 17 + 52 * (n - 1) characters.
std::vector<double> random_segments(std::size_t n) {
  std::mt19937_64 bits(n);
  std::vector<double> q(n);
  for (double &x : q) x = static_cast<double>(bits() >> 12);
  q[0] = static_cast<double>((bits() >> 12) | (1ull << 51));
  q[n - 1] = static_cast<double>((bits() >> 12) | 1);
  return q;
}

// n segments at mant_length 52 that spell the value just below a tie of d
// digits, t = (2m + 1) / (2 * 10^(d-1)) with 10^(d-1) <= m < 2 * 10^(d-1),
// to all their 52 * (n - 1) fraction bits: only the last bits tell that
// the value is below t, so every segment must be summed.
std::vector<double> below_tie(int d, std::size_t n) {
  gmp_randstate_t state;
  gmp_randinit_mt(state);
  gmp_randseed_ui(state, static_cast<unsigned long>(d));
  mpz_t m, ten;
  mpz_inits(m, ten, nullptr);
  mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(d - 1));
  mpz_urandomm(m, state, ten);
  mpz_add(m, m, ten);
  mpz_mul_2exp(m, m, 1);
  mpz_add_ui(m, m, 1);
  const unsigned long fraction = 52ul * static_cast<unsigned long>(n - 1);
  mpz_mul_2exp(m, m, fraction - 1);
  mpz_tdiv_q(m, m, ten);  // floor(t * 2^fraction)
  std::vector<std::uint64_t> words(mpz_sizeinbase(m, 2) / 64 + 2, 0);
  mpz_export(words.data(), nullptr, -1, 8, 0, 0, m);
  std::vector<double> q(n);
  for (std::size_t i = 0; i < n; i++) {  // bits [52k, 52k + 52), k = n - 1 - i
    const std::size_t at = 52 * (n - 1 - i), w = at / 64, shift = at % 64;
    std::uint64_t field = words[w] >> shift;
    if (shift > 12) field |= words[w + 1] << (64 - shift);
    q[i] = static_cast<double>(i ? field & ((1ull << 52) - 1) : field);
  }
  mpz_clears(m, ten, nullptr);
  gmp_randclear(state);
  return q;
}

inputs text_call(const std::string &text, int l, int n) {
  return {host::make_string(text), host::make_scalar(l), host::make_scalar(n)};
}

inputs vector_call(const std::vector<double> &q, int l, int digits) {
  inputs in{host::make_row(q), host::make_scalar(l)};
  if (digits) in.push_back(host::make_scalar(digits));
  return in;
}

// One call of a function of the build, its trace discarded.
host::call_record call(const build &b, const char *function, const inputs &in) {
  tools::plugin module(tools::variant_plugin_file(b.dir, b.variant, function));
  return host::call(module.entry(), 1, {in.begin(), in.end()}, host::sink::discard);
}

void destroy(const std::vector<mxArray *> &arrays) {
  for (mxArray *a : arrays) host::destroy_array(a);
}

// str2quorv(text, l, n) of the build, as an input of another call.
std::vector<double> read_text(const build &b, const std::string &text, int l, int n) {
  const inputs in = text_call(text, l, n);
  host::call_record r = call(b, "str2quorv", in);
  destroy(in);
  if (r.failed) throw tools::plugin_error("str2quorv: " + r.error);
  const std::vector<double> q = host::doubles_of(r.outputs[0]);
  destroy(r.outputs);
  return q;
}

// The str2quorv rows at one mant_length, with the largest elem_count.
void text_rows(int l, std::vector<row> *rows) {
  const int n = 524288 / l;
  const std::string at = " at " + std::to_string(l) + ", " + std::to_string(n);
  const long low = lowest_exponent(l, n);
  const std::string fraction = "0." + random_digits(560000);
  const long bits = static_cast<long>(l) * n;
  auto add = [&](const std::string &name, std::function<std::string()> text) {
    rows->push_back({"`str2quorv`, " + name + at, "str2quorv",
                     [=](const build &) { return text_call(text(), l, n); }});
  };
  add("'1e-300'", [] { return std::string("1e-300"); });
  add("'1e300'", [] { return std::string("1e300"); });
  add("a 40-digit fraction", [] { return std::string("0.1234567890123456789012345678901234567890"); });
  add("560,000 random digits", [=] { return fraction; });
  add("560,000 random digits, e" + std::to_string(low), [=] { return fraction + "e" + std::to_string(low); });
  add("exact midpoint near 1 (" + std::to_string(bits + 1) + " digits)",
      [=] { return midpoint(l, n, bits + 1); });
  add("exact midpoint at the finest grid", [=] { return midpoint(l, n, bits + 1075 - l); });
  add("10,000,000 random digits", [] { return "0." + random_digits(10000000); });
}

// A row of n ones, and the same with its last segment doubled: their
// difference is one bit at the far end, which only the whole of both
// tells.
std::vector<double> ones(std::size_t n) { return std::vector<double>(n, 1.0); }
std::vector<double> minus_ones_but_last(std::size_t n) {
  std::vector<double> q(n, -1.0);
  q[n - 1] = -2.0;
  return q;
}

// Another random row: random_segments(n) backwards.
std::vector<double> other_segments(std::size_t n) {
  std::vector<double> q = random_segments(n);
  return std::vector<double>(q.rbegin(), q.rend());
}

// The arithmetic functions' rows: their longest operands and results.
void ops_rows(std::vector<row> *rows) {
  using maker = std::function<inputs()>;
  auto add = [&](const std::string &name, const char *function, maker make) {
    rows->push_back({"`" + std::string(function) + "`, " + name, function,
                     [=](const build &) { return make(); }});
  };
  const std::size_t longest = 1048576, exact = 9892, bits_at_1 = 524288;
  add("1,048,576 ones at 53 and their negation but the last, 9,892 segments", "quorvadd",
      [=] { return matrix_call({ones(longest), minus_ones_but_last(longest)}, {53, 9892}); });
  add("1,048,576 ones at 53 against the same but the last", "quorvcmp",
      [=] { return matrix_call({ones(longest), minus_ones_but_last(longest)}, {53}); });
  add("1,048,576 ones at 53 to 9,892 segments", "quorvround",
      [=] { return matrix_call({ones(longest)}, {53, 9892}); });
  add("1,048,576 random segments at 1073741823 to 53, 9,892 segments", "quorvround",
      [=] { return matrix_call({random_segments(longest)}, {1073741823, 53, 9892}); });
  for (const char *f : {"quorvmul", "quorvdiv"}) {
    add("9,892 random segments at 53 by 9,892, 9,892 segments", f, [=] {
      return matrix_call({random_segments(exact), other_segments(exact)}, {53, 9892});
    });
    add("524,288 random segments at 1 by 524,288, 524,288 segments", f, [=] {
      return matrix_call({random_segments(bits_at_1), other_segments(bits_at_1)},
                         {1, 524288});
    });
  }
  add("9,892 random segments at 53, 9,892 segments", "quorvsqrt",
      [=] { return matrix_call({random_segments(exact)}, {53, 9892}); });
  add("524,288 random segments at 1, 524,288 segments", "quorvsqrt",
      [=] { return matrix_call({random_segments(bits_at_1)}, {1, 524288}); });
}

std::vector<row> all_rows() {
  std::vector<row> rows;
  text_rows(53, &rows);
  text_rows(1, &rows);
  using vector_maker = std::function<std::vector<double>(const build &)>;
  auto add = [&](const std::string &name, int l, int digits, vector_maker q) {
    rows.push_back({"`quorv2str`, " + name, "quorv2str",
                    [=](const build &b) { return vector_call(q(b), l, digits); }});
  };
  // The longest exact text at 52 bits; the most segments; the most that
  // still take every one of the most digits.
  const std::size_t most = 9616, longest = 1048576, widest = 16384;
  add("exact, 9,616 random segments at 52 (499,997 characters)", 52, 0,
      [=](const build &) { return random_segments(most); });
  add("exact, 499,980 random segments at 1 (499,996 characters)", 1, 0,
      [=](const build &) { return random_segments(499980); });
  add("200,000 digits, 16,384 random segments at 52", 52, 200000,
      [=](const build &) { return random_segments(widest); });
  add("200,000 digits of `str2quorv('0.1', 52, 10082)`", 52, 200000,
      [](const build &b) { return read_text(b, "0.1", 52, 10082); });
  add("200,000 digits, 16,384 random segments at 1", 1, 200000,
      [=](const build &) { return random_segments(widest); });
  add("17 digits, 1,048,576 random segments at 52", 52, 17,
      [=](const build &) { return random_segments(longest); });
  add("17 digits, 1,048,576 segments at 52 just below a tie", 52, 17,
      [=](const build &) { return below_tie(17, longest); });
  add("256 digits, 1,048,576 segments at 52 just below a tie", 52, 256,
      [=](const build &) { return below_tie(256, longest); });
  add("256 digits, 1,048,576 random segments at 1", 1, 256,
      [=](const build &) { return random_segments(longest); });
  add("200,000 digits, 16,384 segments at 52 just below a tie", 52, 200000,
      [=](const build &) { return below_tie(200000, 16384); });
  add("16,383 digits, 16,385 segments at 52 just below a tie", 52, 16383,
      [=](const build &) { return below_tie(16383, 16385); });
  add("exact, 1,048,576 random segments at 52 (refused)", 52, 0,
      [=](const build &) { return random_segments(longest); });
  add("exact, 1,048,576 random segments at 1 (refused)", 1, 0,
      [=](const build &) { return random_segments(longest); });
  ops_rows(&rows);
  math_rows(&rows);
  return rows;
}

// How the call ended, for the table.
std::string outcome(const host::call_record &r) {
  if (r.failed) return "error: " + r.error;
  const std::vector<std::size_t> dims = host::dims_of(r.outputs[0]);
  const std::string size = std::to_string(dims[0]) + "-by-" + std::to_string(dims[1]);
  if (host::class_of(r.outputs[0]) == host::mx_class::char_) return size + " text";
  // A number that rounded to zero took a short way; a NaN is a function
  // not written yet, or an argument outside its domain.
  const std::vector<double> q = host::doubles_of(r.outputs[0]);
  if (!q.empty() && std::isnan(q[0])) return size + " NaN";
  for (double x : q)
    if (x != 0) return size + " result";
  return size + " zero";
}

void time_row(std::size_t number, const row &r, const build &b) {
  const inputs in = r.make(b);
  const auto start = std::chrono::steady_clock::now();
  host::call_record result = call(b, r.function, in);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%zu\t%s\t%s\t%.3f\n", number, r.name.c_str(), outcome(result).c_str(), took.count());
  std::fflush(stdout);
  destroy(result.outputs);
  destroy(in);
}

}  // namespace

int main(int argc, char **argv) {
  build b{tools::executable_dir(argv[0]), sizeof(void *) == 4 ? "mexw32" : "mexw64"};
  std::vector<std::size_t> picked;
  for (int k = 1; k < argc; k++) {
    const std::string arg = argv[k];
    if (arg == "--variant" && k + 1 < argc) b.variant = argv[++k];
    else picked.push_back(std::strtoul(argv[k], nullptr, 10));
  }
  const std::vector<row> rows = all_rows();
  try {
    for (std::size_t k = 1; k <= rows.size(); k++) {
      bool wanted = picked.empty();
      for (std::size_t p : picked) wanted = wanted || p == k;
      if (wanted) time_row(k, rows[k - 1], b);
    }
  } catch (const tools::plugin_error &e) {
    std::fprintf(stderr, "quorvsum-largest: %s\n", e.what());
    return 2;
  }
  return 0;
}

// quorvmath's functions against MPFR's same function at the same precision,
// per number: at 110 bits (mant_length 22, 5 segments), 220 bits (22, 10)
// and 2048 bits (32, 64), on 1000 random rows of ordinary size in each
// function's domain. Ours are whole calls quorvmath(F, X [, Y | K], L, N)
// through host::call (inputs made once, the output freed each time);
// MPFR's side works on mpfr_t numbers set from the same rows before the
// clock starts, its results at L N bits.
#include <benchmark/benchmark.h>
#include <mpfr.h>

#include <cstring>
#include <random>
#include <vector>

#include "call_inputs.h"
#include "elementary/elementary.h"
#include "elementary/math_reference.h"
#include "gateway/elementary/quorvmath_gateway.h"
#include "operands.h"

namespace {

const std::size_t math_rows_count = 1000;

// Where a function's arguments lie: X (and Y) in [2^(e-1), 2^e) for e
// from low to high, of either sign unless positive; whole K from k_low to
// k_high, of either sign if k_signed.
struct range {
  int low, high;
  bool positive;
};
struct domain {
  const char *name;
  range x, y;
  int k_low, k_high;
  bool k_signed;
};

const range small{-3, 3, false}, unit{-4, 0, false}, positive{-4, 5, true};
const domain domains[] = {
    {"exp", small, {}, 0, 0, false},       {"expm1", small, {}, 0, 0, false},
    {"exp2", small, {}, 0, 0, false},      {"exp10", {-3, 2, false}, {}, 0, 0, false},
    {"log", positive, {}, 0, 0, false},    {"log1p", positive, {}, 0, 0, false},
    {"log2", positive, {}, 0, 0, false},   {"log10", positive, {}, 0, 0, false},
    {"pow", {-2, 3, true}, {-2, 3, false}, 0, 0, false},
    {"pown", {-1, 1, false}, {}, 2, 33, true},
    {"nthroot", {-3, 5, true}, {}, 2, 9, false},
    {"cbrt", positive, {}, 0, 0, false},   {"hypot", small, small, 0, 0, false},
    {"sin", small, {}, 0, 0, false},       {"cos", small, {}, 0, 0, false},
    {"tan", small, {}, 0, 0, false},       {"asin", unit, {}, 0, 0, false},
    {"acos", unit, {}, 0, 0, false},       {"atan", small, {}, 0, 0, false},
    {"atan2", small, small, 0, 0, false},  {"sinh", small, {}, 0, 0, false},
    {"cosh", small, {}, 0, 0, false},      {"tanh", small, {}, 0, 0, false},
    {"asinh", small, {}, 0, 0, false},     {"acosh", {1, 5, true}, {}, 0, 0, false},
    {"atanh", unit, {}, 0, 0, false},      {"pi", {}, {}, 0, 0, false},
    {"e", {}, {}, 0, 0, false},            {"ln2", {}, {}, 0, 0, false},
    {"floor", {0, 20, false}, {}, 0, 0, false},
    {"ceil", {0, 20, false}, {}, 0, 0, false},
    {"round", {0, 20, false}, {}, 0, 0, false},
    {"fix", {0, 20, false}, {}, 0, 0, false},
    {"mod", {0, 12, false}, {-1, 4, false}, 0, 0, false},
    {"rem", {0, 12, false}, {-1, 4, false}, 0, 0, false},
    {"frexp", {-20, 20, false}, {}, 0, 0, false},
    {"ldexp", {-20, 20, false}, {}, 0, 64, true},
};

const domain *domain_of(const char *name) {
  for (const domain &d : domains)
    if (std::strcmp(d.name, name) == 0) return &d;
  return nullptr;
}

// The inputs of one measurement: function index (math_functions' order),
// L and N, and the rows (none for a constant, which is one number).
struct math_inputs {
  const math_function *fn = nullptr;
  const domain *where = nullptr;
  int L = 0, N = 0;
  std::size_t rows = 0;
  std::vector<double> x, y, k;

  explicit math_inputs(const benchmark::State &state) {
    std::size_t count = 0;
    fn = math_functions(&count) + state.range(0);
    where = domain_of(fn->name);
    L = static_cast<int>(state.range(1));
    N = static_cast<int>(state.range(2));
    if (!where || fn->kind == math_constant) return;
    rows = math_rows_count;
    const std::uint64_t seed = static_cast<std::uint64_t>(state.range(0)) * 1009u + L * 31u + N;
    x = bench::random_rows(rows, N, L, where->x.low, where->x.high, where->x.positive, seed);
    if (fn->kind == math_binary)
      y = bench::random_rows(rows, N, L, where->y.low, where->y.high, where->y.positive, seed + 1);
    if (fn->kind == math_integer) {
      std::mt19937_64 rng(seed + 2);
      const std::uint64_t span = static_cast<std::uint64_t>(where->k_high - where->k_low + 1);
      for (std::size_t i = 0; i < rows; i++) {
        const double whole = where->k_low + static_cast<double>(rng() % span);
        k.push_back(where->k_signed && (rng() & 1) ? -whole : whole);
      }
    }
  }
  double numbers() const { return rows ? static_cast<double>(rows) : 1.0; }
};

void math_ours(benchmark::State &state) {
  const math_inputs v(state);
  if (!v.where) return state.SkipWithError("no domain for this function in math_bench.cpp");
  std::vector<mxArray *> owned{host::make_string(v.fn->name)};
  if (v.rows) owned.push_back(bench::matrix(v.x, v.rows, v.N));
  if (!v.y.empty()) owned.push_back(bench::matrix(v.y, v.rows, v.N));
  if (!v.k.empty()) owned.push_back(bench::matrix(v.k, v.rows, 1));
  owned.push_back(host::make_scalar(v.L));
  owned.push_back(host::make_scalar(v.N));
  bench::time_calls(state, quorvmath_function, {owned.begin(), owned.end()});
  state.counters["numbers"] = v.numbers();
  for (mxArray *m : owned) host::destroy_array(m);
}

// The rows as mpfr_t numbers of L N bits (exact: a row holds that many).
std::vector<__mpfr_struct> mpfr_rows(const std::vector<double> &q, std::size_t rows, int L, int N) {
  std::vector<__mpfr_struct> out(q.empty() ? 0 : rows);
  mpfr_t term;
  mpfr_init2(term, 64);
  for (std::size_t i = 0; i < out.size(); i++) {
    mpfr_init2(&out[i], static_cast<mpfr_prec_t>(L) * N);
    bench::set_row(&out[i], term, q, rows, i, N, L);
  }
  mpfr_clear(term);
  return out;
}

void clear_rows(std::vector<__mpfr_struct> &rows) {
  for (__mpfr_struct &x : rows) mpfr_clear(&x);
}

void math_mpfr(benchmark::State &state) {
  const math_inputs v(state);
  const math_peer_fn peer = math_peer(v.fn->name);
  if (!v.where || !peer) return state.SkipWithError("no domain or MPFR function for this function");
  std::vector<__mpfr_struct> x = mpfr_rows(v.x, v.rows, v.L, v.N), y = mpfr_rows(v.y, v.rows, v.L, v.N);
  mpfr_t r;
  mpfr_init2(r, static_cast<mpfr_prec_t>(v.L) * v.N);
  long exponent = 0;
  const std::size_t count = v.rows ? v.rows : 1;
  for (auto _ : state) {
    for (std::size_t i = 0; i < count; i++) {
      const math_peer_args a{v.rows ? &x[i] : nullptr, y.empty() ? nullptr : &y[i],
                             v.k.empty() ? 0.0 : v.k[i], &exponent};
      benchmark::DoNotOptimize(peer(r, a));
      benchmark::DoNotOptimize(r);
    }
  }
  state.counters["numbers"] = v.numbers();
  mpfr_clear(r);
  clear_rows(x);
  clear_rows(y);
}

// Every function at the three precisions.
void math_args(benchmark::internal::Benchmark *b) {
  std::size_t count = 0;
  math_functions(&count);
  for (std::size_t f = 0; f < count; f++)
    for (const auto &size : bench::math_sizes())
      b->Args({static_cast<std::int64_t>(f), size.first, size.second});
}
BENCHMARK(math_ours)->Apply(math_args)->Unit(benchmark::kMicrosecond);
BENCHMARK(math_mpfr)->Apply(math_args)->Unit(benchmark::kMicrosecond);

}  // namespace

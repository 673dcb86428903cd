// quorv2str and str2quorv against MPFR's mpfr_get_str and mpfr_set_str at
// the same precision (N segments of 22 bits, N * 22 bits), in each form:
// the exact value, 17 significant digits, and the full precision's digits
// (mpfr_get_str_ndigits). Ours are whole calls through host::call, inputs
// made once and the output freed after each call; MPFR's text is freed
// after each conversion too.
#include <benchmark/benchmark.h>
#include <mpfr.h>

#include <algorithm>
#include <string>

#include "call_inputs.h"
#include "gateway/decimal/decimal_gateway.h"
#include "operands.h"

namespace {

// Arguments: N, and the form: 0 the exact value, 17 digits, -1 the full
// precision's digits, or -2 (quorv2str alone) the shortest that reads back.
struct number {
  std::vector<double> q;
  mpfr_t x;
  explicit number(int n) : q(bench::overlapping(n).a) {
    const mpfr_prec_t bits = static_cast<mpfr_prec_t>(n) * bench::mant_length;
    mpfr_init2(x, bits);
    mpfr_set_zero(x, 1);
    mpfr_t term;
    mpfr_init2(term, 64);
    for (int i = 0; i < n; i++) {
      mpfr_set_d(term, q[i], MPFR_RNDN);
      mpfr_mul_2si(term, term, -static_cast<long>(bench::mant_length) * i, MPFR_RNDN);
      mpfr_add(x, x, term, MPFR_RNDN);  // exact: the segments are L-bit chunks of x
    }
    mpfr_clear(term);
  }
  ~number() { mpfr_clear(x); }
  number(const number &) = delete;
  number &operator=(const number &) = delete;
  // Significant digits of the form: the exact value has as many as its
  // decimal text has.
  std::size_t digits(std::int64_t form, const std::string &exact) const {
    if (form > 0) return static_cast<std::size_t>(form);
    if (form < 0) return mpfr_get_str_ndigits(10, mpfr_get_prec(x));
    std::string d = exact;
    d.erase(std::remove(d.begin(), d.end(), '.'), d.end());
    d.erase(0, d.find_first_not_of("-0"));
    return d.size();
  }
};

// One call's text; empty on failure, with the error in *error.
std::string call_text(const std::vector<const mxArray *> &in, std::string *error) {
  host::call_record r = host::call(quorv2str_function, 1, in, host::sink::discard);
  std::string text;
  if (r.failed) *error = r.error;
  else text = host::string_of(r.outputs[0]);
  bench::release(r);
  return text;
}

std::vector<const mxArray *> quorv2str_inputs(const number &v, std::int64_t form,
                                              std::vector<mxArray *> *owned) {
  owned->push_back(host::make_row(v.q));
  owned->push_back(host::make_scalar(bench::mant_length));
  if (form == -2) {
    owned->push_back(host::make_string("shortest"));
  } else if (form != 0) {
    const double d = form > 0 ? static_cast<double>(form)
                              : static_cast<double>(mpfr_get_str_ndigits(10, mpfr_get_prec(v.x)));
    owned->push_back(host::make_scalar(d));
  }
  return {owned->begin(), owned->end()};
}

void destroy(std::vector<mxArray *> &arrays) {
  for (mxArray *a : arrays) host::destroy_array(a);
}

void decimal_quorv2str(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  const number v(n);
  std::vector<mxArray *> owned;
  const std::vector<const mxArray *> in = quorv2str_inputs(v, state.range(1), &owned);
  bench::time_calls(state, quorv2str_function, in);
  destroy(owned);
}
BENCHMARK(decimal_quorv2str)->ArgsProduct({{5, 1000}, {0, 17, -1, -2}});

void decimal_mpfr_get_str(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  const number v(n);
  std::vector<mxArray *> owned;
  std::string error;
  const std::string exact = call_text(quorv2str_inputs(v, 0, &owned), &error);
  destroy(owned);
  const std::size_t digits = v.digits(state.range(1), exact);
  for (auto _ : state) {
    mpfr_exp_t e;
    char *s = mpfr_get_str(nullptr, &e, 10, digits, v.x, MPFR_RNDN);
    benchmark::DoNotOptimize(s);
    mpfr_free_str(s);
  }
  state.counters["digits"] = static_cast<double>(digits);
}
BENCHMARK(decimal_mpfr_get_str)->ArgsProduct({{5, 1000}, {0, 17, -1}});

// The text each form gives, read back: ours from a char row, MPFR's from
// the same C string.
std::string text_of_form(const number &v, std::int64_t form) {
  std::vector<mxArray *> owned;
  std::string error;
  const std::string text = call_text(quorv2str_inputs(v, form, &owned), &error);
  destroy(owned);
  return text;
}

void decimal_str2quorv(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  const number v(n);
  const std::string text = text_of_form(v, state.range(1));
  mxArray *s = host::make_string(text);
  mxArray *l = host::make_scalar(bench::mant_length);
  mxArray *count = host::make_scalar(n);
  const std::vector<const mxArray *> in{s, l, count};
  bench::time_calls(state, str2quorv_function, in);
  state.counters["chars"] = static_cast<double>(text.size());
  for (mxArray *a : {s, l, count}) host::destroy_array(a);
}
BENCHMARK(decimal_str2quorv)->ArgsProduct({{5, 1000}, {0, 17, -1}});

void decimal_mpfr_set_str(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  const number v(n);
  const std::string text = text_of_form(v, state.range(1));
  mpfr_t x;
  mpfr_init2(x, mpfr_get_prec(v.x));
  for (auto _ : state) {
    if (mpfr_set_str(x, text.c_str(), 10, MPFR_RNDN) != 0) {
      state.SkipWithError("mpfr_set_str refused the text");
      break;
    }
    benchmark::DoNotOptimize(x);
  }
  mpfr_clear(x);
}
BENCHMARK(decimal_mpfr_set_str)->ArgsProduct({{5, 1000}, {0, 17, -1}});

}  // namespace

// The large regime of the decimal harness: texts and vectors as long as the
// limits allow, spun out of a few bytes, each with a short account of how it
// was made (the inputs themselves are far too long to print).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "decimal/decimal.h"
#include "decimal_fuzz.h"

namespace fuzz {
namespace {

// A small generator of the run's digits and the vector's segments: any
// fixed sequence that looks irregular will do.
struct sequence {
  std::uint64_t state;
  std::uint64_t next() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 11;
  }
};

std::string number(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%a", x);
  return buf;
}

// Below 2^bits, spread evenly over the powers of two: a size at the limit
// as often as one a thousand times smaller, which costs little.
std::uint64_t spread(std::uint64_t r, int bits) {
  const int e = static_cast<int>((r & 0xff) % static_cast<std::uint64_t>(bits + 1));
  return (r >> 8) & ((std::uint64_t{1} << e) - 1);
}

const char *const fill_names[] = {"the pattern over and over", "the pattern at both ends, zeros between",
                                  "irregular segments", "pairs that cancel"};

}  // namespace

int large_count(byte_reader &in, int kind, int most) {
  const std::uint64_t r = in.bits(4);
  switch (kind) {
    case 0: return most;
    case 1: return std::max(1, most - static_cast<int>(r % 64));
    case 2: return 1 + static_cast<int>(spread(r, 20) % static_cast<std::uint64_t>(most));
    default: return 1 + static_cast<int>(r % 24);
  }
}

int large_digits(byte_reader &in, int kind, int most) {
  switch (kind) {
    case 0: return most;
    case 1: return std::max(1, most - in.u8());
    case 2: return 1 + static_cast<int>(spread(in.bits(4), 19) % static_cast<std::uint64_t>(most));
    default: return 1 + in.u8() % 64;
  }
}

double large_mant_length(int kind, std::uint16_t s, double small) {
  switch (kind) {
    case 0: return small;
    case 1: return 53;
    case 2: return 1073741823 - (s >> 4) % 4096;
    default: return 1 + static_cast<double>(s >> 4) * 256;
  }
}

long_text with_run(byte_reader &in, int kind) {
  const std::size_t length = static_cast<std::size_t>(spread(in.bits(4), 21));
  const std::uint64_t place = in.bits(2), seed = in.bits(2);
  const std::string text = rest_of(in);
  const std::size_t at = place % (text.size() + 1);
  sequence digits{seed};
  long_text t{text.substr(0, at), ""};
  const std::string tail = text.substr(at);
  char what[64];
  if (kind == 3) {
    t.text.reserve(at + length + tail.size());
    for (std::size_t k = 0; k < length; k++) t.text.push_back(static_cast<char>('0' + digits.next() % 10));
    std::snprintf(what, sizeof what, "<%zu digits from seed %llu>", length,
                  static_cast<unsigned long long>(seed));
  } else {
    const char c = kind == 1 ? '0' : kind == 2 ? '9' : ' ';
    t.text.append(length, c);
    std::snprintf(what, sizeof what, "repmat('%c', 1, %zu)", c, length);
  }
  t.shown = "['" + escaped(t.text.substr(0, at)) + "' " + what + " '" + escaped(tail) + "']";
  t.text += tail;
  return t;
}

long_vector draw_long_vector(byte_reader &in, int fill, double mant_length) {
  // Mostly up to 2^20, at times max_segments and up to three more.
  const std::uint64_t r = in.bits(4);
  const std::size_t n = (r & 0xff) % 22 == 21 ? static_cast<std::size_t>(max_segments) + (r >> 8) % 4
                                                : 1 + static_cast<std::size_t>(spread(r, 20));
  const int k = 1 + in.u8() % 8;
  const std::uint64_t seed = in.bits(2);
  std::vector<double> pattern;
  for (int i = 0; i < k; i++) pattern.push_back(draw_value(in));
  long_vector v{std::vector<double>(n, 0.0), ""};
  sequence s{seed};
  // Irregular segments: L-bit (at most 53-bit) chunks under 2^top, one
  // sign throughout or signs at random. A bad mant_length counts as 53.
  const double l = mant_length >= 1 && mant_length < 1073741824 ? std::floor(mant_length) : 53;
  const int width = static_cast<int>(std::min(l, 53.0));
  const int top = -1021 + static_cast<int>(seed % 2045);
  const bool mixed = seed & 1;
  for (std::size_t i = 0; i < n; i++) {
    const double p = pattern[i % pattern.size()];
    switch (fill) {
      case 0: v.q[i] = p; break;
      case 1: v.q[i] = i < pattern.size() ? pattern[i] : n - i <= pattern.size() ? pattern[n - 1 - i] : 0; break;
      case 2: {
        const double chunk = static_cast<double>(s.next() >> (53 - width));
        v.q[i] = std::ldexp(mixed && (s.next() & 1) ? -chunk : chunk, top - width);
        break;
      }
      default:
        // q[i] 2^(-L i) + q[i + 1] 2^(-L (i + 1)) = 0 where L <= 4096 and
        // the scaling is exact.
        v.q[i] = i % 2 ? -pattern[(i / 2) % pattern.size()]
                       : std::ldexp(pattern[(i / 2) % pattern.size()], -static_cast<int>(std::min(l, 4096.0)));
        break;
    }
  }
  v.shown = "<" + std::to_string(n) + " segments: " + fill_names[fill] + ", pattern [";
  for (double p : pattern) v.shown += " " + number(p);
  v.shown += " ], seed " + std::to_string(seed) + ">";
  return v;
}

}  // namespace fuzz

// The elementary functions, a row each: name, kind, the most bits of a
// result (set from the largest calls' times), and the row function.
#include <cstring>

#include "elementary/functions.h"
#include "gateway/shared/limits.h"

namespace {

constexpr std::int64_t series_bits = max_series_bits;
constexpr std::int64_t exact_bits = max_number_bits;

// The five macros fill the row by position, so their slots must keep the order of math_function's
// fields: constant, unary, binary, integer, split. One pointer is set, the one that fits the kind,
// and the other four are null, so a caller must go by the kind. U(exp, series_bits) gives the name
// "exp" and the pointer exp_row.
#define C(name, bits) {#name, math_constant, bits, name##_row, nullptr, nullptr, nullptr, nullptr}
#define U(name, bits) {#name, math_unary, bits, nullptr, name##_row, nullptr, nullptr, nullptr}
#define B(name, bits) {#name, math_binary, bits, nullptr, nullptr, name##_row, nullptr, nullptr}
#define K(name, bits) {#name, math_integer, bits, nullptr, nullptr, nullptr, name##_row, nullptr}
#define S(name, bits) {#name, math_split, bits, nullptr, nullptr, nullptr, nullptr, name##_row}

// Names must stay unique, since the lookup below stops at the first match.
const math_function table[] = {
    // Exponentials and logarithms.
    U(exp, series_bits),
    U(expm1, series_bits),
    U(exp2, series_bits),
    U(exp10, series_bits),
    U(log, series_bits),
    U(log1p, series_bits),
    U(log2, series_bits),
    U(log10, series_bits),
    // Powers and roots.
    B(pow, series_bits),
    K(pown, series_bits),
    K(nthroot, series_bits),
    U(cbrt, series_bits),
    B(hypot, series_bits),
    // Trigonometric functions.
    U(sin, series_bits),
    U(cos, series_bits),
    U(tan, series_bits),
    U(asin, series_bits),
    U(acos, series_bits),
    U(atan, series_bits),
    B(atan2, series_bits),
    // Hyperbolic functions.
    U(sinh, series_bits),
    U(cosh, series_bits),
    U(tanh, series_bits),
    U(asinh, series_bits),
    U(acosh, series_bits),
    U(atanh, series_bits),
    // Constants.
    C(pi, series_bits),
    C(e, series_bits),
    C(ln2, series_bits),
    // Exact operations.
    U(floor, exact_bits),
    U(ceil, exact_bits),
    U(round, exact_bits),
    U(fix, exact_bits),
    B(mod, exact_bits),
    B(rem, exact_bits),
    S(frexp, exact_bits),
    K(ldexp, exact_bits),
};

#undef C
#undef U
#undef B
#undef K
#undef S

}  // namespace

// The count comes from the array's own size, 37 rows here, so a new row needs no other edit. The
// table has static storage: callers may keep the pointer and must not free it.
const math_function *math_functions(std::size_t *count) {
  *count = sizeof table / sizeof table[0];
  return table;
}

const math_function *find_math_function(const char *name) {
  // By reference, as the address returned must be the table's row, not that of a loop copy.
  for (const math_function &f : table)
    if (std::strcmp(f.name, name) == 0) return &f;
  return nullptr;
}

#!/usr/bin/env bash
# Writes the seed corpus, corpus/*, from the byte layout the harness
# decodes (decode_call.cpp, draw_value.cpp):
#
#   call:   nlhs%5  nrhs%8  fixups  input...
#           fixups bit 0: a made a 1-by-elem_count row (bit 1: a column);
#           bit 2: b made a double row of elem_count + (bits 4-5) values
#           (bit 3: b keeps its complexity)
#   input:  class%16 (0-4 double, 5 single, 6-13 int8..uint64, 14 logical,
#           15 char)  layout (bit 0 complex, bit 1 sparse, bits 2-4 give
#           1 + (layout>>2)%5 dimensions, bit 6 wide)  dim%65...  value...
#   value:  kind byte, bit 7 the sign, (kind & 0x7f) % 12 the kind, and
#           its payload, for instance
#           00 v: v%76 - 4       01 lo hi s: (hi:lo) / 2^s     02: zero
#           03: Inf   04 +7 bytes: NaN   05 +7 bytes: subnormal
#           06 lo hi: 2^((hi:lo)%2098 - 1074)   07 i: an int-range edge
#           (07 08 is 1073741823)   0b lo hi: 1 + (hi:lo)%1100, or with bit
#           15 set and two more bytes p r: 2^(26 + p%7) / (1 + r%64), less
#           one, even or plus one as (p/7)%3 (0b 00 80 0a 00 is 2^29)
#
# The seeds are ordinary calls at every trace level, the special values,
# and a few refused calls; the fuzzer grows the rest from them.
set -euo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../../scripts/usage.sh"
usage_options "$0" -- "$@"
cd "$(dirname "$0")"
mkdir -p corpus

seed() {
  local name=$1 hex=${2// /}
  printf '%b' "$(echo "$hex" | sed 's/\(..\)/\\x\1/g')" > "corpus/$name"
}

row5="00 04 01 05"
scalar="00 04 01 01"
a5="01 03 00 01  01 01 00 02  02 02 02"        # 1.5 0.25 0 0 0
b5="01 03 00 02  02 02 02 02"                  # 0.75 0 0 0 0
s22="$scalar 00 1a" s5="$scalar 00 09"
level() { echo "$scalar 00 $(printf '%02x' $(($1 + 4)))"; }

for d in 0 1 2 3; do
  seed "sum_level$d" "02 05 05 $row5 $a5 $row5 $b5 $s22 $s5 $(level "$d")"
done
seed no_output "00 05 05 $row5 $a5 $row5 $b5 $s22 $s5 $(level 0)"
seed defaults "01 02 00 $row5 $a5 $row5 $b5"
# [1 0 0] + [2^-40 0 0], mant_length 1: no overlap, q = 40.
seed gap_narrow "02 05 05 00 04 01 03 06 32 04 02 02 00 04 01 03 06 0a 04 02 02 \
  $scalar 00 05 $scalar 00 07 $(level 2)"
# [1 NaN -0.5] + [0.25 -Inf 0], subnormal and signed zeros elsewhere.
seed specials "02 05 05 00 04 01 03 06 32 04 04 00 00 00 00 00 00 00 81 01 00 01 \
  00 04 01 03 01 01 00 02 83 82 $scalar 00 1a $scalar 00 07 $(level 3)"
seed subnormal "01 05 05 00 04 01 02 05 03 00 00 00 00 00 00 02 00 04 01 02 \
  05 01 00 00 00 00 00 00 02 $s22 $scalar 00 06 $(level 1)"
# a = -b: the sum cancels.
seed cancel "01 05 05 $row5 01 01 00 00 01 02 00 00 02 02 02 $row5 81 01 00 00 \
  81 02 00 00 02 02 02 $s22 $s5 $(level 1)"
seed widest_mant "02 04 05 $row5 $a5 $row5 $b5 $scalar 07 08 $s5"
seed no_segments "02 05 00 00 04 00 01 0f 04 01 03 02 02 02 $s22 $scalar 00 04 $(level 3)"
seed sparse_a "01 02 00 00 06 01 05 01 00 $a5 $row5 $b5"
seed char_display "01 05 05 $row5 $a5 $row5 $b5 $s22 $s5 0f 04 01 01 61 00"
seed three_outputs "03 02 05 $row5 $a5 $row5 $b5"
# Pictures of 8 rows of 2^29 bits: 2^32 bytes, past a 32-bit size_t.
row8="00 04 01 08" one8="01 01 00 00  02 02 02 02 02 02 02"
seed picture_4gib "01 05 05 $row8 $one8 $row8 $one8 $scalar 0b 00 80 0a 00 $scalar 00 0c $(level 1)"
# The far kind (far_sums.cpp): first byte f0 or above, then L%53 + 1,
# n%6 + 1, a trace byte (t%8 = 0: display 1 + t/8%3), then n segments of
# a and n of b, each a kind byte (bit 7 the sign; %6: 0 zero, 1 a
# subnormal of 7 more bytes, 2 tiny, 3 huge, 4 ordinary (one more byte each
# for the exponent), 5 any exponent (two more)) and 6 bytes of fraction
# before the kind's own bytes.
frac="00 00 00 00 00 80"
seed far_tiny_over_huge "f0 01 01 01 02 $frac 00 03 $frac 64 00 $frac 00 $frac"
seed far_subnormal_below "f3 01 02 08 04 $frac 13 84 $frac 3c 00 $frac \
  00 $frac 01 $frac 07 00 00 00 00 00 00 84 $frac 3c"
seed far_wide "ff 34 05 00 05 $frac ff 07 83 $frac 10 81 $frac 01 02 03 04 05 06 07 \
  00 $frac 02 $frac 05 00 $frac 85 $frac 00 10 03 $frac 7b 82 $frac 0a 04 $frac 3c \
  80 $frac 00 $frac 00 $frac 00 $frac"

# The decimal harness (fuzz_decimal.cpp), corpus_decimal/*: the first byte
# is the kind of call, then
#   00 text...                  parse_decimal of the bytes
#   01 L N text...              str2quorv: mant_length 1 + L%53 (L >= 240 a
#                               bad one), elem_count 1 + N%24 (N >= 240 bad);
#                               224 <= N < 240 is the large regime, below
#   02 lo hi D N value...       quorv2str of N%16 + 1 values as above:
#                               s = hi:lo, mant_length 1 + (s>>4) % (s&8 ?
#                               4000 : 60) (s%16 = 15 a bad one); digits from
#                               a table by D%16 when D >= 96 (0x66 is 17),
#                               else the exact form; N >= 240 is the large
#                               regime, below
#   03 F call...                either function (F&1: quorv2str) with a call
#                               of the layout above
# The large regime (large_inputs.cpp) takes sizes up to the limits, only
# for an input whose bytes sum to a multiple of 31 (lseed below sets the
# first byte, kind + 4k, to make it so). A size "up to 2^b" is spread over
# the powers of two: from four bytes r, (r>>8) % 2^(r0%(b+1)), r0 = r&255.
#   01 L N c0..c3 n0..n3 a0 a1 r0 r1 text...
#       elem_count by N%4: the most mant_length allows, up to 63 below it,
#       1 + (c up to 2^20)%most, 1 + c%24; a run of n (up to 2^21)
#       characters put in the text at a%(length + 1), by (N/4)%4: blanks,
#       zeros, nines, or digits from seed r
#   02 lo hi D N n0..n3 k r0 r1 value... [digits]
#       mant_length by N%4: as above, 53, 1073741823 - (s>>4)%4096,
#       1 + (s>>4)*256; 1 + (n up to 2^20) segments, or when n0%22 = 21
#       max_segments (1048576) and up to 3 more, from 1 + k%8 drawn values,
#       filled by (N/4)%4: the values over and over, at both ends with zeros
#       between, irregular L-bit chunks from seed r, pairs whose terms
#       cancel; with digits, by (D/16)%4, the most the vector allows (MOST,
#       as quorv2str's message gives it), MOST - one byte, 1 + (four bytes
#       up to 2^19)%MOST, 1 + (one byte)%64
mkdir -p corpus_decimal
dseed() {
  local name=$1 hex=${2// /}
  printf '%b' "$(echo "$hex" | sed 's/\(..\)/\\x\1/g')" > "corpus_decimal/$name"
}
text() { printf '%s' "$1" | od -An -tx1 | tr -d ' \n'; }
dseed parse_plain "00 $(text ' -12.50e-3 ')"
dseed parse_inf "00 $(text '+InF')"
dseed parse_long_exponent "00 $(text '1e99999999999999999999999')"
dseed str2quorv_tenth "01 15 04 $(text '0.1')"
dseed str2quorv_double "01 34 00 $(text '2.2250738585072014e-308')"
dseed str2quorv_tie "01 00 01 $(text '1.75')"
dseed str2quorv_subnormal "01 15 03 $(text '1e-320')"
dseed str2quorv_overflow "01 34 00 $(text '1.797693134862315808e308')"
dseed str2quorv_nan "01 15 02 $(text '  nan ')"
dseed str2quorv_refused "01 15 04 $(text '1e5.5 and more text than forty characters')"
dseed str2quorv_bad_length "01 f1 04 $(text '1')"
# [1.5 0.25] at 4 bits, exact and 17 digits; [1 NaN]; a subnormal.
dseed quorv2str_exact "02 30 00 00 01 01 03 00 01 01 01 00 02"
dseed quorv2str_digits "02 30 00 66 01 01 03 00 01 01 01 00 02"
dseed quorv2str_nan "02 50 01 00 01 01 01 00 00 04 00 00 00 00 00 00 00"
dseed quorv2str_subnormal "02 50 01 66 01 05 03 00 00 00 00 00 00 02"
# mant_length 22 + 8 * 16 bits from the wide table: segments far apart.
dseed quorv2str_wide "02 58 0a 00 02 06 32 04 06 0a 04 01 01 00 02"
dseed quorv2str_bad_length "02 5f 00 00 00 01 03 00 01"
# quorv2str([1.5 0.25], 4) and str2quorv('a', 22, 5) as whole calls.
dseed any_quorv2str "03 01 01 02 00 00 04 01 02 01 03 00 01 01 01 00 02 00 04 01 01 00 08"
dseed any_str2quorv "03 00 01 03 00 0f 04 01 01 00 45 00 04 01 01 00 1a 00 04 01 01 00 09"
# The large regime: str2quorv('1e-300', 53, 9892) and others at the most
# segments, a text of 50000 digits, one of a million zeros, a refused long
# text; quorv2str with 20000 digits of 2000 segments, an exact form of 1001
# segments, segments 2^30 bits apart, cancelling pairs, a long vector mostly
# zeros. The fuzzer takes them to the limits; seeds at the limits would
# cost seconds each time a run starts.
# gated STEP HEX: HEX as an input of the large regime, its first byte
# raised by a multiple of STEP (the same kind) until the bytes sum to a
# multiple of 31.
gated() {
  local step=$1 hex=${2// /} sum=0 k=0 i
  for ((i = 0; i < ${#hex}; i += 2)); do sum=$((sum + 16#${hex:i:2})); done
  while (( (sum + step * k) % 31 )); do k=$((k + 1)); done
  printf '%02x%s' $((16#${hex:0:2} + step * k)) "${hex:2}"
}
# lseed NAME HEX: a seed of the large regime (the kind is the first byte%4).
lseed() { dseed "$1" "$(gated 4 "$2")"; }
lseed str2quorv_largest_tiny "01 34 e0 00 00 00 00 00 00 00 00 00 00 00 00 $(text '1e-300')"
lseed str2quorv_largest_huge "01 34 e0 00 00 00 00 00 00 00 00 00 00 00 00 $(text '1e300')"
lseed str2quorv_largest_fraction "01 00 e0 00 00 00 00 00 00 00 00 00 00 00 00 $(text '0.1234567890123456789012345678901234567890')"
lseed str2quorv_long_digits "01 34 ec 00 00 00 00 10 50 c3 00 02 00 07 00 $(text '0.5')"
lseed str2quorv_million_zeros "01 34 e4 00 00 00 00 14 40 42 0f 01 00 00 00 $(text '1e-1000000')"
lseed str2quorv_nines_refused "01 00 eb 05 00 00 00 11 a0 86 01 00 00 00 00 $(text 'x')"
lseed quorv2str_many_digits "02 40 03 a0 f9 0b cf 07 00 00 34 12 00 05 0f 1f 4e 00"
lseed quorv2str_long_exact "02 40 03 00 f9 0a e8 03 00 00 34 12 00 05"
lseed quorv2str_far_apart "02 00 00 b0 f2 02 03 00 00 00 00 00 00 05 10"
lseed quorv2str_far_apart_exact "02 00 00 00 f2 02 03 00 00 00 00 00 00 05"
lseed quorv2str_cancelling "02 40 03 b0 fc 0a e8 03 00 01 00 00 01 03 00 01 00 05 10"
lseed quorv2str_mostly_zeros "02 f0 ff a0 f7 0a e8 03 00 01 00 00 00 05 06 32 04 0e 10 27 00"

# The arithmetic harness (fuzz_ops.cpp), corpus_ops/*:
#   kind L N shape cols_a cols_b l_in  rows of a  rows of b
#   kind%8      0-6 quorvround, quorvadd, quorvsub, quorvmul, quorvdiv,
#               quorvsqrt, quorvcmp; 7: any of them (the next byte%7) with
#               a call of the main harness's layout above
#   L           mant_length 1 + L%53
#   N           elem_count 1 + N%24; from 224 up two more bytes s follow,
#               and in the large regime (below) it is 1 + s%min(4096,
#               524288/L)
#   shape       rows of a and of b from {0 1 1 2 3 5 8 64} by bits 0-2 and
#               3-5; bit 6 lets two row counts differ (else b takes a's);
#               bit 7 passes 'column'
#   cols        1 + c%23; from 192 up one more byte follows, and in the
#               large regime it is 1 + 4 * (that byte)
#   l_in        quorvround's mant_length_in by l_in%16 from {- - - - 1 2 7
#               22 52 53 54 64 100 1000 65536 1073741823} (-: three inputs)
#   row         kind%6 and its payload, bit 7 of kind the sign:
#               00 lo hi chunk...: canonical, top (hi:lo)%2200 - 1100, each
#                  chunk by a byte%4 zero, all ones, one, or 7 random bytes
#               01 value...: each segment as draw_value reads it
#               02: a's row (b only), bit 6: its last segment drawn
#               03: zeros          04 lo hi (s + 7 bytes)...: overlapping
#               05 t canonical...: a tie, for b half a unit of a's row
# The large regime (long operands, many result segments) is taken only by
# an input whose bytes sum to a multiple of 31, as in the decimal harness
# (olseed below sets the first byte, kind + 8k, to make it so: gated above).
mkdir -p corpus_ops
oseed() {
  local name=$1 hex=${2// /}
  printf '%b' "$(echo "$hex" | sed 's/\(..\)/\\x\1/g')" > "corpus_ops/$name"
}
# olseed NAME HEX: a seed of the large regime (the kind is the first byte%8).
olseed() { oseed "$1" "$(gated 8 "$2")"; }
one="00 4d 04"        # a canonical row at 2^1
oseed add_plain "01 15 02 09 02 02 00 $one 01 02 00 80 4d 04 02 01 01"
oseed sub_cancelling "02 15 02 09 02 02 00 $one 01 03 11 22 33 44 55 66 77 02 02"
oseed add_tie "01 15 02 09 02 02 00 $one 03 11 22 33 44 55 66 77 02 01 05 00"
oseed round_tie "00 15 02 01 04 00 00 05 00 4d 04 01 02 02 03 01 02 03 04 05 06 07 01"
# [1.5 1] read at mant_length 2^30 - 1.
oseed round_far_apart "00 34 01 01 01 00 0f 01 01 03 00 01 01 01 00 00"
oseed round_between_lengths "00 15 04 05 05 00 09 01 01 03 00 01 01 01 00 00 01 06 00 04 04 02 81 01 00 02"
oseed div_by_zero "04 15 02 11 01 01 00 01 01 03 00 01 03 83 03"
oseed mul_specials "03 15 02 1b 02 02 00 01 03 02 01 83 01 04 00 00 00 00 00 00 00 01 02 83 02 03 03 01 02 01 03 01 83 01 02"
oseed sqrt_rows "05 33 04 06 03 00 00 $one 01 01 02 80 4d 04 01 02 02 01 01 03 00 01 03 01 00 00 $one 03 11 22 33 44 55 66 77 00 00"
oseed cmp_specials "06 15 00 1b 02 02 00 01 04 00 00 00 00 00 00 00 01 01 03 01 03 00 83 02 01 03 83 03 02 02"
oseed broadcast "01 15 04 31 03 03 00 $one 01 02 03 44 44 44 44 44 44 44 \
  00 00 04 01 01 01 $one 00 00 00 80 10 04 02 02 02 01 01 02 00 01 02 00 01 04 00 00 00 00 00 00 00"
oseed gradual_underflow "01 33 02 09 02 02 00 00 40 00 01 01 00 40 00 03 99 88 77 66 55 44 33 01"
oseed mul_gradual "03 33 02 09 02 02 00 00 08 02 01 01 00 10 02 01 01"
oseed overflow "01 34 00 09 01 01 00 00 4c 08 01 00 4c 08 01"
oseed overlapping "04 15 03 09 04 04 00 04 4d 04 00 01 02 03 04 05 06 07 81 11 12 13 14 15 16 17 \
  02 21 22 23 24 25 26 27 83 31 32 33 34 35 36 37 84 4d 04 00 01 00 00 00 00 00 00 01 01 00 00 00 00 00 00"
oseed column_option "01 15 00 a4 00 00 00 01 01 03 00 01 01 01 00 00 01 01 05 00 02 01 01 01 00 01 02 01 03 00 00"
oseed column_refused "01 15 00 24 00 00 00 01 01 03 00 01 01 01 00 00 01 01 05 00 02"
oseed rows_differ "02 15 01 63 01 01 00"
olseed long_division "04 34 e0 ff 0f 09 04 02 00 $one 03 01 02 03 04 05 06 07 01 01 01 00 03 07 06 05 04 03 02 01"
olseed wide_operand "03 15 02 09 c0 40 02 00 01 4d 04 01 03 01 02 03 04 05 06 07"
oseed many_rows "02 0b 03 3f 03 03 00 $one 01 01 02"
# quorvmul with quorvsum's usual call shape, and with four doubles.
oseed any_usage "07 03 01 02 00 $row5 $a5 $row5 $b5"
oseed any_call "07 01 01 04 00 $row5 $a5 $row5 $b5 $s22 $s5"

# quorvmath's harness (fuzz_math.cpp), corpus_math/*:
#   F L N shape cols_x cols_y  rows of X  rows of Y  K...
#   F           the function, F%37 in math_table.cpp's order (0 exp, 4 log,
#               8 pow, 9 pown, 13 sin, 19 atan2, 26 pi, 29 floor, 33 mod,
#               35 frexp, 36 ldexp)
#   L           mant_length 1 + L%53
#   N           elem_count 1 + N%24; from 224 up two more bytes s follow,
#               and in the large regime it is 1 + s%(the function's most
#               bits / L)
#   shape       rows of X from {1 1 1 2 3 5 8 0} by bits 0-2; bit 3: one
#               row of Y (or one K) for all, else one a row
#   cols        1 + c%8 segments; from 192 up one more byte follows, and in
#               the large regime it is 1 + 4 * (that byte); never more than
#               the function reads
#   row         kind%8 and its payload, bit 7 of kind the sign, bit 6 a
#               variant:
#               00 lo hi chunk...: canonical as in the arithmetic harness
#               01 value...: each segment as draw_value reads it
#               02: zeros, all -0 with the sign (bit 6: every other one)
#               03 t lo hi chunk...: canonical, moved to the scale 2^(t%25-12)
#               04 s lo hi chunk...: +-1 and a canonical tail 2^-(1 + s%64)
#                  away (bit 6: on the other side)
#               05 m: m pi / 4 cut to the row's width, m = 1 + m%128
#               06 v: v - 128, plus one half with bit 6, plus a last bit
#                  with bit 5
#               07 t (7 bytes)...: a threshold of exp, exp2, exp10, sinh and
#                  cosh by t%8, then L-bit chunks below 2^-L (bit 6:
#                  subtracted)
#   K           a byte each: v%64 - 32, or from 240 up a table of large ones
mkdir -p corpus_math
mseed() {
  local name=$1 hex=${2// /}
  printf '%b' "$(echo "$hex" | sed 's/\(..\)/\\x\1/g')" > "corpus_math/$name"
}
# mlseed NAME HEX: a seed of the large regime (the function is the first
# byte%37).
mlseed() { mseed "$1" "$(gated 37 "$2")"; }
ord="03 0c 4d 04 03 11 22 33 44 55 66 77 03 01 02 03 04 05 06 07"
tiny="83 00 4d 04 03 31 32 33 34 35 36 37 01"
near1="04 10 4d 04 03 21 22 23 24 25 26 27"
below1="c4 28 4d 04 03 21 22 23 24 25 26 27"
half_pi="05 01"
half="66 83"
huge="00 4c 08 03 41 42 43 44 45 46 47 01"
nan="01 04 00 00 00 00 00 00 00 02"
# Every function at 110 bits on five rows of two segments: an ordinary
# number, one next to 1, next to pi/2, a half, and a special value.
names=(exp expm1 exp2 exp10 log log1p log2 log10 pow pown nthroot cbrt hypot sin cos
  tan asin acos atan atan2 sinh cosh tanh asinh acosh atanh pi e ln2 floor ceil round
  fix mod rem frexp ldexp)
for f in "${!names[@]}"; do
  fn=$(printf '%02x' "$f")
  mseed "${names[f]}_rows" "$fn 15 04 05 01 01 $ord $near1 $half_pi $half 01 03 02 \
    $ord 82 $below1 $tiny $nan 03 fd 00 05 f2"
done
mseed exp_thresholds "00 34 00 03 02 02 07 00 01 02 03 04 05 06 07 11 12 13 14 15 16 17 \
  07 01 01 02 03 04 05 06 07 11 12 13 14 15 16 17 c7 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
mseed sin_huge "0d 34 09 01 01 01 $huge"
mseed tan_half_pi_wide "0f 1f 10 00 07 07 05 01"
mseed log_near_one_wide "04 1f 10 00 07 07 04 3f 4d 04 03 01 02 03 04 05 06 07 03 11 12 13 14 15 16 17 \
  03 21 22 23 24 25 26 27 03 31 32 33 34 35 36 37 01 02 00"
mseed atan2_signed_zeros "13 15 04 05 01 01 82 82 02 02 01 03 01 83 82 02 01 83 01 03 03 0c 4d 04 03 11 22 33 44 55 66 77"
mseed pown_large_k "09 15 04 03 01 01 $near1 $ord f2 f4"
mseed round_ties "1f 04 02 05 01 01 46 83 c6 83 06 80 66 80 e6 81"
mseed mod_huge_by_small "21 34 04 01 01 01 $huge 03 0e 4d 04 03 51 52 53 54 55 56 57 01"
mseed frexp_specials "23 15 04 05 01 01 01 02 82 01 03 01 05 01 02 03 04 05 06 07 $nan"
mseed ldexp_far "24 34 04 0b 01 01 $ord f5"
mseed column_rows "00 15 04 04 00 00 $ord $tiny 02"
mseed no_rows "0d 15 04 07 01 01"
# The large regime: exp at 4,000 bits of a wide argument, floor at 100,000.
mlseed exp_wide "00 1f e0 7c 00 c0 1f 00 c0 1f 03 0c 4d 04 03 11 22 33 44 55 66 77"
mlseed floor_widest "1d 1f e0 6a 0c c0 ff 00 c0 10 03 1c 4d 04 03 11 22 33 44 55 66 77"

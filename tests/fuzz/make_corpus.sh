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

# The decimal harness (fuzz_decimal.cpp), corpus_decimal/*: the first byte
# is the kind of call, then
#   00 text...                  parse_decimal of the bytes
#   01 L N text...              str2quorv: mant_length 1 + L%53 (L >= 240 a
#                               bad one), elem_count 1 + N%24 (N >= 240 bad)
#   02 lo hi D N value...       quorv2str of N%16 + 1 values as above:
#                               s = hi:lo, mant_length 1 + (s>>4) % (s&8 ?
#                               4000 : 60) (s%16 = 15 a bad one); digits from
#                               a table by D%16 when D >= 96 (0x66 is 17),
#                               else the exact form
#   03 F call...                either function (F&1: quorv2str) with a call
#                               of the layout above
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

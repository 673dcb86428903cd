// The limits of every function, each named once: the gateways check their
// inputs against them and build their messages from these names, and the
// exact text stops at its own. One a line, as `constexpr <type> name =
// <number>;`, so that a script can read them too.
#ifndef QUORVSUM_LIMITS_H
#define QUORVSUM_LIMITS_H

// Twice each must stay an int: quorvsum's results run to 2 * elem_count
// segments, and the raw sum's picture rows are 2 * mant_length wide.
// The most segments of a quorvsum result.
constexpr int max_elem_count = 1073741823;
// The largest mant_length of quorvsum, quorv2str and quorvround's input.
constexpr int max_mant_length = 1073741823;

// The largest mant_length of a number that a function makes (str2quorv's
// and the arithmetic's results): a segment holds at most a double's bits.
constexpr int max_chunk_bits = 53;

// The rest keep the largest calls to about a second even where the limbs
// are 32-bit, as the work grows faster than the sizes.
// The longest exact text, in characters.
constexpr int max_text = 500000;
// The most significant digits of a rounded text.
constexpr int max_digits = 200000;
// The most segments of a number read, or columns of a matrix of them.
constexpr int max_segments = 1048576;
// The segments beyond which digits times segments is bounded too: a value
// close to a rounding boundary may need every segment at the digits'
// precision, which costs that product once the segments hold many more
// bits than the digits.
constexpr int free_segments = 16384;
// The most digits times segments beyond free_segments.
constexpr int max_digit_work = 268435456;
// The most bits (mant_length times segments) of a number made (a result
// of str2quorv or of the arithmetic) or formed exactly in full (an operand
// of a product, a quotient or a root).
constexpr int max_number_bits = 524288;
// The most bits of a result, and of an argument, of the elementary
// functions worked out by series: a row near a rounding tie, worked out
// to three times its bits and more, still ends in about a second in the
// 32-bit builds.
constexpr int max_series_bits = 16384;

#endif

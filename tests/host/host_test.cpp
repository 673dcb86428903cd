// The stand-in host: MATLAB's memory, ownership, printing, text and error
// rules as a plug-in sees them through the mx and mex calls.
#include <gtest/gtest.h>
#include <iconv.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "host.h"

// The host's C calls, declared as a plug-in of either name generation sees
// them.
extern "C" {
// These prototypes are kept in step with the host by hand. C linkage carries no argument types, so
// one that differs from the host's definition would still link and go wrong when called.
typedef enum { mxREAL = 0, mxCOMPLEX = 1 } mxComplexity;
void *mxCalloc(size_t n, size_t size);
void mxFree(void *ptr);
double *mxGetPr(const mxArray *array);
size_t mxGetM(const mxArray *array);
size_t mxGetN(const mxArray *array);
int mxGetNumberOfDimensions(const mxArray *array);
int mxGetNumberOfDimensions_700(const mxArray *array);
bool mxIsDouble(const mxArray *array);
bool mxIsComplex(const mxArray *array);
// The sizes are plain ints, so a plug-in can pass a negative one; NegativeMatrixSizeEndsTheCall
// checks what happens then.
mxArray *mxCreateDoubleMatrix(int m, int n, mxComplexity flag);
mxArray *mxCreateDoubleMatrix_700(int m, int n, mxComplexity flag);
void mxSetPr(mxArray *array, double *data);
mxArray *mxCreateDoubleScalar(double value);
mxArray *mxCreateScalarDouble(double value);
bool mxIsChar(const mxArray *array);
char *mxArrayToString(const mxArray *array);
mxArray *mxCreateString(const char *text);
bool mxIsCell(const mxArray *array);
mxArray *mxGetCell(const mxArray *array, int index);
mxArray *mxCreateCellMatrix(int m, int n);
void mxSetCell(mxArray *array, int index, mxArray *value);
const int *mxGetDimensions(const mxArray *array);
const int *mxGetDimensions_700(const mxArray *array);
mxArray *mxCreateLogicalArray(int ndim, const int *dims);
mxArray *mxCreateLogicalArray_700(int ndim, const int *dims);
bool *mxGetLogicals(const mxArray *array);
int mexPrintf(const char *format, ...);
void mexErrMsgTxt(const char *message);
}

namespace {

using host::call_record;

// Runs a lambda as the body of a call. A body that can end in an error must
// hold no objects with destructors at that point.
template <class F>
call_record in_call(F &&body, host::sink where = host::sink::buffer) {
  using body_t = std::remove_reference_t<F>;
  // A lambda without captures converts to the plain function pointer that run takes, and the
  // caller's body travels beside it as the void pointer. That is how bodies with captures can run
  // as a call; the body has to stay alive until run returns.
  return host::run([](void *f) { (*static_cast<body_t *>(f))(); }, &body, where);
}

// The list can hold a null for a slot the call did not fill, as in
// SlotsFollowNlhsAndSlotOneExistsEvenForZero, so destroy_array has to accept null.
void destroy_all(const call_record &record) {
  for (mxArray *out : record.outputs) host::destroy_array(out);
}

// Compares bytes, not values, so a double of -0.0 fails, its sign bit being set. With bytes 0 it
// returns true without touching data, which may then be null.
bool all_zero(const void *data, std::size_t bytes) {
  const auto *p = static_cast<const unsigned char *>(data);
  for (std::size_t i = 0; i < bytes; i++)
    if (p[i] != 0) return false;
  return true;
}

// ---------------------------------------------------------------- mxCalloc

TEST(Calloc, ZeroFilledAndCountedWhileTheCallRuns) {
  // The host's counters span the whole process, and some tests leave blocks behind on purpose, so
  // the checks compare with counts taken at the start of the test instead of with zero.
  std::size_t before_blocks = host::live_blocks();
  std::size_t before_bytes = host::live_bytes();
  call_record rec = in_call([&] {
    // Dirty the heap first so zero-fill is not an accident of fresh pages.
    void *dirty = mxCalloc(4096, 1);
    std::memset(dirty, 0xAB, 4096);
    mxFree(dirty);
    void *p = mxCalloc(1000, 8);
    // A failed ASSERT inside a body returns from the lambda alone; the checks after in_call still
    // run.
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(all_zero(p, 8000));
    // The dirtied block is freed by now, so the count is one up, not two, and the bytes grow by
    // 1000 * 8.
    EXPECT_EQ(host::live_blocks(), before_blocks + 1);
    EXPECT_EQ(host::live_bytes(), before_bytes + 8000);
  });
  EXPECT_FALSE(rec.failed);
  // The block was not freed, so the record reports it as left behind, while the live counts are
  // back at their start: the host counts what remains first and then reclaims it.
  EXPECT_EQ(rec.left_blocks, 1u);
  EXPECT_EQ(rec.left_bytes, 8000u);
  EXPECT_EQ(host::live_blocks(), before_blocks);
  EXPECT_EQ(host::live_bytes(), before_bytes);
}

TEST(Calloc, LeftBlocksCountOnlyWhatWasNotFreed) {
  struct request { std::size_t n, size; bool freed; };
  struct scenario {
    std::vector<request> requests;
    std::size_t left_blocks, left_bytes;
  };
  // In the fourth row the 16 bytes of the 4 * 4 request are freed, which leaves 10 * 1, 0 * 8 and
  // 7 * 2: three blocks of 24 bytes together. Blocks of no bytes count as blocks too.
  const std::vector<scenario> scenarios = {
      {{}, 0, 0},
      {{{3, 8, true}}, 0, 0},
      {{{3, 8, false}}, 1, 24},
      {{{10, 1, false}, {0, 8, false}, {4, 4, true}, {7, 2, false}}, 3, 24},
      {{{0, 0, false}, {5, 0, false}}, 2, 0},
  };
  for (std::size_t s = 0; s < scenarios.size(); s++) {
    const scenario &sc = scenarios[s];
    std::size_t before = host::live_blocks();
    call_record rec = in_call([&] {
      for (const request &r : sc.requests) {
        void *p = mxCalloc(r.n, r.size);
        if (r.freed) mxFree(p);
      }
    });
    EXPECT_EQ(rec.left_blocks, sc.left_blocks) << "scenario " << s;
    EXPECT_EQ(rec.left_bytes, sc.left_bytes) << "scenario " << s;
    EXPECT_EQ(host::live_blocks(), before) << "scenario " << s;
  }
}

// The C standard lets calloc return null for a request of no bytes. The host promises more: a live
// pointer of its own for each such request, whether the count, the size or both are zero, that
// mxFree takes back like another.
TEST(Calloc, ZeroSizeBlocksAreDistinctLiveAndFreeable) {
  std::size_t before_blocks = host::live_blocks();
  std::size_t before_bytes = host::live_bytes();
  call_record rec = in_call([&] {
    void *a = mxCalloc(0, 8);
    void *b = mxCalloc(5, 0);
    void *c = mxCalloc(0, 0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
    // The three blocks raise the block count but add no bytes.
    EXPECT_EQ(host::live_blocks(), before_blocks + 3);
    EXPECT_EQ(host::live_bytes(), before_bytes);
    mxFree(a);
    mxFree(b);
    mxFree(c);
    mxFree(nullptr);  // a no-op, as free(NULL)
  });
  EXPECT_FALSE(rec.failed);
  EXPECT_EQ(rec.left_blocks, 0u);
  EXPECT_EQ(host::live_blocks(), before_blocks);
}

// ---------------------------------------------------- running out of memory

class OutOfMemory : public ::testing::Test {
 protected:
  // The limit is shared by the whole process. Resetting it here, and not at the end of a test
  // body, restores it even when an ASSERT leaves the test early; otherwise later tests would run
  // under a cap of 100 bytes.
  void TearDown() override { host::set_alloc_limit(SIZE_MAX); }
};

// A body sets its flag as its last step, so the flag tells whether the error really ended the body
// or let it run on. The bodies are plain functions without local objects, since an error leaves
// them without a normal return.
struct oom_case {
  const char *what;
  std::size_t limit;
  void (*body)(bool *reached_end);
  bool fails;
};

void cap_exceeded(bool *end) {
  mxCalloc(13, 8);  // 104 > 100
  *end = true;
}
void cap_exceeded_in_sum(bool *end) {
  mxCalloc(12, 8);
  mxCalloc(1, 8);  // 96 + 8 > 100
  *end = true;
}
void cap_exactly_met(bool *end) {
  mxCalloc(10, 8);
  mxCalloc(20, 1);  // 80 + 20 == 100
  *end = true;
}
void freed_bytes_return(bool *end) {
  mxFree(mxCalloc(12, 8));
  mxCalloc(12, 8);
  *end = true;
}
// Three requests of 96 bytes pass under a cap of 100. The matrix's first data is freed, and the
// block that replaces it stops counting once mxSetPr hands it to the array, so the last request
// still fits.
void attached_bytes_leave_the_call(bool *end) {
  mxArray *a = mxCreateDoubleMatrix(12, 1, mxREAL);
  mxFree(mxGetPr(a));
  mxSetPr(a, static_cast<double *>(mxCalloc(12, 8)));
  mxCalloc(12, 8);
  *end = true;
}
void product_overflows(bool *end) {
  mxCalloc(SIZE_MAX / 2 + 1, 2);  // wraps to 0 if unchecked
  *end = true;
}
// SIZE_MAX / 8 * 8 is SIZE_MAX - 7, which does not wrap. A check of the product alone lets it
// through, so this case reaches the system's own refusal.
void beyond_the_system(bool *end) {
  mxCalloc(SIZE_MAX / 8, 8);  // past PTRDIFF_MAX, which no calloc gives
  *end = true;
}
// About 2^62 elements of 8 bytes come to 2^65 bytes, more than a 64-bit size can hold, so creating
// a matrix needs the same care with the product as mxCalloc.
void matrix_beyond_the_system(bool *end) {
  mxCreateDoubleMatrix(INT_MAX, INT_MAX, mxCOMPLEX);
  *end = true;
}

TEST_F(OutOfMemory, EndsTheCallWithMatlabsMessage) {
  const std::vector<oom_case> cases = {
      {"one request over the cap", 100, cap_exceeded, true},
      {"live blocks add up", 100, cap_exceeded_in_sum, true},
      {"the cap itself is allowed", 100, cap_exactly_met, false},
      {"freed blocks no longer count", 100, freed_bytes_return, false},
      {"mxSetPr data no longer counts", 100, attached_bytes_leave_the_call, false},
      {"n * size overflow", SIZE_MAX, product_overflows, true},
      {"more than the system can give", SIZE_MAX, beyond_the_system, true},
      {"a matrix too large", SIZE_MAX, matrix_beyond_the_system, true},
  };
  for (const oom_case &c : cases) {
    host::set_alloc_limit(c.limit);
    std::size_t before = host::live_blocks();
    bool reached_end = false;
    // The lambda captures by reference and holds nothing that needs destroying, so an error may
    // end the body at any point.
    call_record rec = in_call([&] { c.body(&reached_end); });
    EXPECT_EQ(rec.failed, c.fails) << c.what;
    EXPECT_EQ(reached_end, !c.fails) << c.what;
    EXPECT_EQ(rec.error, c.fails ? host::out_of_memory_message : "") << c.what;
    // Blocks made before the refusal go back as well: in the second case the first 96 bytes are
    // live when the request for 8 more fails.
    EXPECT_EQ(host::live_blocks(), before) << c.what;
  }
  EXPECT_STREQ(host::out_of_memory_message,
               "Out of memory. Type HELP MEMORY for your options.");
}

// ------------------------------------------------------------ mexErrMsgTxt

bool code_after_error_ran = false;

// By the time of the error the call holds the things the host must clean up: an output already in
// its slot, with real and imaginary data, and a loose block. The flag after the error is a global
// because the entry's signature has no room for it.
void fails_midway(int, mxArray *plhs[], int, const mxArray *[]) {
  plhs[0] = mxCreateDoubleMatrix(4, 4, mxCOMPLEX);
  mxCalloc(100, 8);
  mexPrintf("before ");
  mexErrMsgTxt("stopped here");
  code_after_error_ran = true;
}

TEST(ErrMsgTxt, EndsTheCallAndReclaimsEverything) {
  std::size_t before_blocks = host::live_blocks();
  std::size_t before_bytes = host::live_bytes();
  // The flag is shared with NextCallRunsNormally, which runs the same entry, so it is cleared
  // first.
  code_after_error_ran = false;
  call_record rec = host::call(fails_midway, 1, {});
  EXPECT_TRUE(rec.failed);
  EXPECT_EQ(rec.error, "stopped here");
  EXPECT_FALSE(code_after_error_ran);
  // A matrix already stored in plhs is reclaimed and not handed over, so the caller has nothing to
  // destroy after a failed call. Text printed before the error is kept.
  EXPECT_TRUE(rec.outputs.empty());
  EXPECT_EQ(rec.printed, "before ");
  EXPECT_EQ(host::live_blocks(), before_blocks);
  EXPECT_EQ(host::live_bytes(), before_bytes);
}

void fails_with_message_in_a_block(int, mxArray *[], int, const mxArray *[]) {
  auto *text = static_cast<char *>(mxCalloc(32, 1));
  std::strcpy(text, "message in a block");
  mexErrMsgTxt(text);  // the host frees the block after taking the text
}

void returns_one(int, mxArray *plhs[], int, const mxArray *[]) {
  plhs[0] = mxCreateDoubleScalar(1);
}

// The error text lives in a block that is reclaimed when the call ends. Were the record to keep
// the pointer instead of a copy, it would read freed memory here.
TEST(ErrMsgTxt, MessageIsCopiedBeforeBlocksAreReleased) {
  call_record rec = host::call(fails_with_message_in_a_block, 0, {});
  EXPECT_TRUE(rec.failed);
  EXPECT_EQ(rec.error, "message in a block");
}

// The failure must not carry over: the record of the next call has no error, and its output
// arrives as usual.
TEST(ErrMsgTxt, NextCallRunsNormally) {
  host::call(fails_midway, 1, {});
  call_record rec = host::call(returns_one, 1, {});
  EXPECT_FALSE(rec.failed);
  EXPECT_EQ(rec.error, "");
  ASSERT_EQ(rec.outputs.size(), 1u);
  EXPECT_EQ(host::doubles_of(rec.outputs[0]), std::vector<double>{1});
  destroy_all(rec);
}

TEST(ErrMsgTxt, NegativeMatrixSizeEndsTheCall) {
  // Both names have the same signature, so one loop can run them through a function pointer.
  for (auto create : {mxCreateDoubleMatrix, mxCreateDoubleMatrix_700}) {
    bool after = false;
    call_record rec = in_call([&] {
      create(-1, 2, mxREAL);
      after = true;
    });
    EXPECT_TRUE(rec.failed);
    EXPECT_FALSE(after);
    EXPECT_FALSE(rec.error.empty());
    // Converted to an unsigned size, -1 would become a huge count and end as an out-of-memory
    // error. This line makes sure that the negative size is noticed as such.
    EXPECT_NE(rec.error, host::out_of_memory_message);
  }
}

// -------------------------------------------------------------- mexPrintf

TEST(Printf, FormatsAsTheCLibrary) {
  // The printing is a function and not a stored format, because the arguments of a variadic call
  // cannot be kept in a table. It returns mexPrintf's own result for the check of the count.
  struct print_case { std::string expected; int (*print)(); };
  const std::vector<print_case> cases = {
      {"0.10000000000000000555", [] { return mexPrintf("%.20f", 0.1); }},
      {"-1.00000000000000000000", [] { return mexPrintf("%.20f", -1.0); }},
      {"\t3.szam: 0000000042|x\n",
       [] { return mexPrintf("\t%d.szam: %.10d|%s\n", 3, 42, "x"); }},
      // Windows-1250 bytes of a Hungarian trace pass through untouched.
      {"\xe1tvitel \xf6sszead\xe1s \x80\xff",
       [] { return mexPrintf("\xe1tvitel %s \x80\xff", "\xf6sszead\xe1s"); }},
      {"", [] { return mexPrintf("%s", ""); }},
  };
  for (const print_case &c : cases) {
    // No character count is negative, and -2 also differs from the -1 that printf functions
    // commonly return on failure, so a call that did not set it would show.
    int returned = -2;
    call_record rec = in_call([&] { returned = c.print(); });
    EXPECT_EQ(rec.printed, c.expected);
    // The count is in bytes, without a terminator: 22 for the first case, 0 for the empty one.
    EXPECT_EQ(returned, static_cast<int>(c.expected.size()));
  }
}

// Both copies of the line go through one call, so the result is 1 + 5000 + 1 + 5000 = 10002 bytes,
// far past a small fixed buffer. The last byte of the line is above 0x7f, so a cut or changed end
// would show.
TEST(Printf, LongOutputIsNotTruncated) {
  std::string line(5000, 'x');
  line[4999] = '\xe9';
  int returned = 0;
  call_record rec = in_call([&] {
    returned = mexPrintf("[%s]%s", line.c_str(), line.c_str());
  });
  EXPECT_EQ(rec.printed, "[" + line + "]" + line);
  EXPECT_EQ(returned, 10002);
}

TEST(Printf, SinksBufferDiscardOrWriteThrough) {
  auto print_two = [] {
    mexPrintf("one ");
    mexPrintf("two %d\n", 2);
  };
  call_record buffered = in_call(print_two, host::sink::buffer);
  EXPECT_EQ(buffered.printed, "one two 2\n");

  // Discard and standard output run under one capture. The text is expected once, so anything
  // written by the discarding call would break the comparison.
  testing::internal::CaptureStdout();
  call_record discarded = in_call(print_two, host::sink::discard);
  call_record written = in_call(print_two, host::sink::standard_output);
  std::string stdout_text = testing::internal::GetCapturedStdout();
  EXPECT_EQ(discarded.printed, "");
  EXPECT_EQ(written.printed, "");
  EXPECT_EQ(stdout_text, "one two 2\n");
}

// The UTF-8 sink shows the Windows-1250 bytes as text, and returns what
// the plug-in printed, in bytes, as mexPrintf always does.
TEST(Printf, Utf8SinkShowsWindows1250Text) {
  call_record shown;
  testing::internal::CaptureStdout();
  // The literal is split after \xe1 because a hex escape takes every hex digit that follows, and
  // the a and d of the next letters are hex digits. The expected text below is split for the same
  // reason.
  shown = in_call([] { mexPrintf("hozz\xe1" "adva az \xe1tvitelt %d\n", 3); },
                  host::sink::standard_output_utf8);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "hozz\xc3\xa1" "adva az \xc3\xa1tvitelt 3\n");
  EXPECT_EQ(shown.print_calls, 1u);
}

// Every byte as glibc's iconv reads Windows-1250; the five it leaves
// unassigned become U+FFFD.
TEST(Encoding, Cp1250AsIconvReadsIt) {
  iconv_t cd = iconv_open("UTF-8", "CP1250");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 0; b < 256; b++) {
    char in[1] = {static_cast<char>(b)}, out[8];
    // iconv moves both pointers forward as it converts, so afterwards to - out is the number of
    // UTF-8 bytes written.
    char *from = in, *to = out;
    std::size_t left = 1, room = sizeof out;
    // The replacement character is the answer unless iconv converts the byte. An unassigned byte
    // makes iconv return -1, and this value stays.
    std::string want = "\xef\xbf\xbd";
    if (iconv(cd, &from, &left, &to, &room) != static_cast<std::size_t>(-1))
      want.assign(out, static_cast<std::size_t>(to - out));
    EXPECT_EQ(host::utf8_from_cp1250(std::string(1, in[0])), want) << "byte " << b;
  }
  iconv_close(cd);
}

// Printing works without a running call, unlike mxCalloc, mexErrMsgTxt and mxArrayToString, which
// abort there (see MisuseDeathTest). The text is six bytes with its newline.
TEST(Printf, OutsideACallWritesToStandardOutput) {
  testing::internal::CaptureStdout();
  int returned = mexPrintf("%s=%.1f\n", "x", 0.5);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "x=0.5\n");
  EXPECT_EQ(returned, 6);
}

// ----------------------------------------------------------------- mxSetPr

enum class old_data { freed_before, freed_after, left };
// An entry function has a fixed signature, so the test passes its choice to returns_block_as_data
// through this global and sets it before each call.
old_data old_data_fate = old_data::left;

// Returns a 1x3 matrix whose data is a block of the call holding 1, 2, 3.
void returns_block_as_data(int, mxArray *plhs[], int, const mxArray *[]) {
  mxArray *out = mxCreateDoubleMatrix(1, 3, mxREAL);
  auto *data = static_cast<double *>(mxCalloc(3, sizeof(double)));
  for (int i = 0; i < 3; i++) data[i] = i + 1;
  // The old pointer has to be read before mxSetPr, since afterwards mxGetPr gives the new block
  // and nothing else leads to the old one.
  double *old = mxGetPr(out);
  if (old_data_fate == old_data::freed_before) mxFree(old);
  mxSetPr(out, data);
  if (old_data_fate == old_data::freed_after) mxFree(old);
  // mxSetPr takes over the block itself and makes no copy, so the plug-in may go on using its
  // pointer.
  EXPECT_EQ(mxGetPr(out), data);
  plhs[0] = out;
}

// mxSetPr does not free the data it replaces. Whether the plug-in frees it before or after makes
// no difference; if it does neither, the block belongs to no array and no call.
TEST(SetPr, BlockBecomesOutputDataAndOldDataIsOrphanedUnlessFreed) {
  struct fate_case { old_data fate; std::size_t orphans; };
  for (fate_case c : {fate_case{old_data::freed_before, 0},
                      fate_case{old_data::freed_after, 0},
                      fate_case{old_data::left, 1}}) {
    old_data_fate = c.fate;
    std::size_t before_blocks = host::live_blocks();
    std::size_t before_bytes = host::live_bytes();
    call_record rec = host::call(returns_block_as_data, 1, {});
    ASSERT_FALSE(rec.failed) << rec.error;
    EXPECT_EQ(rec.left_blocks, 0u);  // the block left the call scope
    EXPECT_EQ(host::doubles_of(rec.outputs[0]), (std::vector<double>{1, 2, 3}));
    // The output's data is one live block, and the orphan, where there is one, is a second. The
    // record does not report the orphan: left_blocks is 0 in all three cases.
    EXPECT_EQ(host::live_blocks(), before_blocks + 1 + c.orphans);
    destroy_all(rec);
    // An orphan is the leak MATLAB would have: it stays for good.
    EXPECT_EQ(host::live_blocks(), before_blocks + c.orphans);
    // An orphan is the first data of the 1-by-3 matrix, 3 * 8 = 24 bytes. It stays for the rest of
    // the process, so other tests cannot expect the counters to stand at zero.
    EXPECT_EQ(host::live_bytes(), before_bytes + 24 * c.orphans);
  }
}

// The new block belongs to the array once it is set, and the array is in no output slot, so both
// must go at the end of the call.
void sets_data_of_a_dropped_array(int, mxArray *[], int, const mxArray *[]) {
  mxArray *dropped = mxCreateDoubleMatrix(2, 2, mxREAL);
  mxFree(mxGetPr(dropped));
  mxSetPr(dropped, static_cast<double *>(mxCalloc(4, sizeof(double))));
}

TEST(SetPr, DataOfAnArrayNotReturnedGoesWithIt) {
  std::size_t before = host::live_blocks();
  call_record rec = host::call(sets_data_of_a_dropped_array, 1, {});
  EXPECT_FALSE(rec.failed);
  // The block counts as the array's data and not as one left behind, although the plug-in did not
  // free it.
  EXPECT_EQ(rec.left_blocks, 0u);
  EXPECT_EQ(host::live_blocks(), before);
}

// ----------------------------------------------- arrays a call creates

void creates_three_returns_one(int, mxArray *plhs[], int, const mxArray *[]) {
  // The arrays that are not returned differ in kind: a complex one with two data blocks, a scalar,
  // and an empty one that has no data at all.
  mxCreateDoubleMatrix(10, 10, mxCOMPLEX);
  plhs[0] = mxCreateDoubleMatrix(2, 1, mxREAL);
  mxCreateDoubleScalar(7);
  mxCreateDoubleMatrix(0, 5, mxREAL);
}

TEST(CallArrays, OnlyOutputsSurviveTheCall) {
  std::size_t before = host::live_blocks();
  call_record rec = host::call(creates_three_returns_one, 1, {});
  ASSERT_EQ(rec.outputs.size(), 1u);
  EXPECT_EQ(host::dims_of(rec.outputs[0]), (std::vector<std::size_t>{2, 1}));
  // The 2-by-1 real output has one data block. An array's own record is not counted among the
  // blocks, just its data.
  EXPECT_EQ(host::live_blocks(), before + 1);
  destroy_all(rec);
  EXPECT_EQ(host::live_blocks(), before);
}

void fills_first_and_third(int nlhs, mxArray *plhs[], int, const mxArray *[]) {
  plhs[0] = mxCreateDoubleScalar(1);
  // A plug-in may write to plhs[2] when three outputs were asked for; below that the slot does not
  // exist. Slot 0 can be written without a check.
  if (nlhs >= 3) plhs[2] = mxCreateDoubleScalar(3);
}

TEST(CallArrays, SlotsFollowNlhsAndSlotOneExistsEvenForZero) {
  struct slots_case { int nlhs; std::vector<bool> filled; };
  for (const slots_case &c : {slots_case{0, {true}}, slots_case{1, {true}},
                              slots_case{3, {true, false, true}}}) {
    call_record rec = host::call(fills_first_and_third, c.nlhs, {});
    // The record has nlhs slots, but at least one. With three asked for and the second not filled,
    // that one stays in the list as a null, so the positions still match.
    ASSERT_EQ(rec.outputs.size(), c.filled.size()) << "nlhs " << c.nlhs;
    for (std::size_t i = 0; i < c.filled.size(); i++)
      EXPECT_EQ(rec.outputs[i] != nullptr, c.filled[i]) << "slot " << i;
    destroy_all(rec);
  }
}

void sums_inputs(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  double sum = 0;
  for (int i = 0; i < nrhs; i++) {
    const double *p = mxGetPr(prhs[i]);
    // mxGetN multiplies the dimensions after the first, so M * N is the element count for arrays
    // of more dimensions too. An empty input has null data, but then the loop does not run.
    for (std::size_t k = 0; k < mxGetM(prhs[i]) * mxGetN(prhs[i]); k++) sum += p[k];
  }
  plhs[0] = mxCreateScalarDouble(sum);
}

TEST(CallArrays, InputsReachTheEntryAndStayTheCallers) {
  mxArray *a = host::make_row({1, 2, 3});
  mxArray *b = host::make_column({10, 20});
  call_record rec = host::call(sums_inputs, 1, {a, b});
  EXPECT_EQ(host::doubles_of(rec.outputs[0]), std::vector<double>{36});
  // The inputs are still the caller's after the call: they can be read here, and the test has to
  // destroy them itself, apart from the outputs.
  EXPECT_EQ(host::doubles_of(a), (std::vector<double>{1, 2, 3}));
  destroy_all(rec);
  host::destroy_array(a);
  host::destroy_array(b);
}

// ------------------------------------------------ both name generations

TEST(NameGenerations, GiveTheSameArrays) {
  // The first index is the name generation, the second the array. The comparisons are made inside
  // the body, because the call reclaims its arrays when it ends.
  mxArray *made[2][3] = {};
  call_record rec = in_call([&] {
    made[0][0] = mxCreateDoubleMatrix(3, 4, mxCOMPLEX);
    made[1][0] = mxCreateDoubleMatrix_700(3, 4, mxCOMPLEX);
    made[0][1] = mxCreateDoubleMatrix(0, 2, mxREAL);
    made[1][1] = mxCreateDoubleMatrix_700(0, 2, mxREAL);
    made[0][2] = mxCreateDoubleScalar(-2.5);
    made[1][2] = mxCreateScalarDouble(-2.5);
    for (int k = 0; k < 3; k++) {
      const mxArray *x = made[0][k], *y = made[1][k];
      EXPECT_EQ(host::dims_of(x), host::dims_of(y)) << k;
      EXPECT_EQ(mxIsComplex(x), mxIsComplex(y)) << k;
      EXPECT_EQ(mxIsDouble(x), mxIsDouble(y)) << k;
      EXPECT_EQ(mxGetNumberOfDimensions(x), mxGetNumberOfDimensions_700(y)) << k;
      EXPECT_EQ(host::doubles_of(x), host::doubles_of(y)) << k;
    }
    EXPECT_EQ(host::doubles_of(made[0][0]), std::vector<double>(12, 0.0));
    EXPECT_TRUE(all_zero(host::imag_data(made[1][0]), 12 * sizeof(double)));
    EXPECT_EQ(mxGetPr(made[0][1]), nullptr);  // empty: null data
    EXPECT_EQ(host::doubles_of(made[1][2]), std::vector<double>{-2.5});
  });
  EXPECT_FALSE(rec.failed);
}

// ------------------------------------------------------------- inspection

TEST(Inspection, DimsArePaddedTrimmedAndReadByTheMxCalls) {
  struct dims_case {
    std::vector<std::size_t> given, dims;
    std::size_t m, n;
  };
  // Dims are padded with ones to two, and trailing ones past the second are dropped; a one further
  // in stays, as in {2, 1, 3}. n is the product of the dims after the first: 3 * 4 = 12 for {2, 3,
  // 4}, and 0 when one of them is 0.
  const std::vector<dims_case> cases = {
      {{}, {1, 1}, 1, 1},
      {{5}, {5, 1}, 5, 1},
      {{1, 1, 5}, {1, 1, 5}, 1, 5},
      {{2, 3, 4}, {2, 3, 4}, 2, 12},
      {{2, 3, 1, 1}, {2, 3}, 2, 3},
      {{2, 1, 3, 1}, {2, 1, 3}, 2, 3},
      {{2, 0, 4}, {2, 0, 4}, 2, 0},
  };
  for (const dims_case &c : cases) {
    mxArray *a = host::make_array(host::mx_class::double_, c.given);
    EXPECT_EQ(host::dims_of(a), c.dims);
    EXPECT_EQ(mxGetM(a), c.m);
    EXPECT_EQ(mxGetN(a), c.n);
    EXPECT_EQ(mxGetNumberOfDimensions(a), static_cast<int>(c.dims.size()));
    EXPECT_EQ(mxGetNumberOfDimensions_700(a), static_cast<int>(c.dims.size()));
    const int *sizes = mxGetDimensions(a);
    EXPECT_EQ(std::vector<std::size_t>(sizes, sizes + c.dims.size()), c.dims);
    // Pointers are compared here, not values: both names must return the same stored list, which a
    // plug-in does not free.
    EXPECT_EQ(mxGetDimensions_700(a), sizes);  // the same ints, kept with the array
    EXPECT_EQ(host::element_count(a), c.m * c.n);
    // Data is null exactly when the array has no elements, which plug-ins have to allow for before
    // they read through mxGetPr.
    EXPECT_EQ(mxGetPr(a) == nullptr, c.m * c.n == 0);
    host::destroy_array(a);
  }
}

TEST(Inspection, ClassesHaveTheirSizesAndZeroedStorage) {
  using host::mx_class;
  struct class_case { mx_class cls; std::size_t size; };
  const std::vector<class_case> cases = {
      {mx_class::double_, 8}, {mx_class::single, 4}, {mx_class::int8, 1},
      {mx_class::uint8, 1},   {mx_class::int16, 2},  {mx_class::uint16, 2},
      {mx_class::int32, 4},   {mx_class::uint32, 4}, {mx_class::int64, 8},
      {mx_class::uint64, 8},  {mx_class::logical, 1}, {mx_class::char_, 2},
  };
  for (const class_case &c : cases) {
    std::size_t before = host::live_bytes();
    // With 3 * 5 elements the byte count is 15 times the element size, so a class stored at the
    // wrong width shows in live_bytes as well as in element_size.
    mxArray *a = host::make_array(c.cls, {3, 5});
    EXPECT_EQ(host::element_size(c.cls), c.size);
    EXPECT_EQ(host::class_of(a), c.cls);
    EXPECT_EQ(mxIsDouble(a), c.cls == mx_class::double_);
    EXPECT_FALSE(mxIsComplex(a));
    EXPECT_FALSE(host::is_sparse(a));
    EXPECT_EQ(host::imag_data(a), nullptr);
    EXPECT_EQ(mxGetPr(a), host::real_data(a));
    EXPECT_TRUE(all_zero(host::real_data(a), 15 * c.size));
    EXPECT_EQ(host::live_bytes(), before + 15 * c.size);
    host::destroy_array(a);
    EXPECT_EQ(host::live_bytes(), before);
  }
}

TEST(Inspection, ComplexArraysHaveZeroedImaginaryStorage) {
  std::size_t before = host::live_blocks();
  mxArray *a = host::make_array(host::mx_class::int32, {2, 2}, true);
  EXPECT_TRUE(mxIsComplex(a));
  EXPECT_TRUE(host::is_complex(a));
  ASSERT_NE(host::imag_data(a), nullptr);
  EXPECT_NE(host::imag_data(a), host::real_data(a));
  EXPECT_TRUE(all_zero(host::imag_data(a), 16));
  // The real and imaginary parts are separate blocks of 2 * 2 * 4 = 16 bytes each, so a complex
  // array raises the count by two.
  EXPECT_EQ(host::live_blocks(), before + 2);
  host::destroy_array(a);
  EXPECT_EQ(host::live_blocks(), before);
}

TEST(Inspection, FilledMakersAndDoublesOf) {
  mxArray *row = host::make_row({1, 2, 3});
  mxArray *column = host::make_column({4, 5});
  mxArray *scalar = host::make_scalar(-0.0);
  mxArray *empty = host::make_row({});
  EXPECT_EQ(host::dims_of(row), (std::vector<std::size_t>{1, 3}));
  EXPECT_EQ(host::dims_of(column), (std::vector<std::size_t>{2, 1}));
  EXPECT_EQ(host::dims_of(empty), (std::vector<std::size_t>{1, 0}));
  EXPECT_EQ(host::doubles_of(column), (std::vector<double>{4, 5}));
  // -0.0 == 0.0 is true, so a plain comparison would miss a lost sign; signbit sees it.
  EXPECT_TRUE(std::signbit(host::doubles_of(scalar)[0]));
  EXPECT_TRUE(host::doubles_of(empty).empty());
  mxArray *ints = host::make_array(host::mx_class::int8, {1, 1});
  // doubles_of refuses other classes instead of converting them, so a test cannot take int8 bytes
  // for doubles.
  EXPECT_THROW(host::doubles_of(ints), std::invalid_argument);
  for (mxArray *a : {row, column, scalar, empty, ints}) host::destroy_array(a);
}

TEST(Inspection, SparseArraysStoreTheirNonzeros) {
  std::size_t before = host::live_blocks();
  // The lists give, counted from 0, the elements (0, 0), (2, 0) and (1, 3), with real values 1, 2,
  // 3 and imaginary ones 4, 5, 6. They go column by column, with rows rising inside a column.
  mxArray *s = host::make_sparse(3, 4, {0, 2, 1}, {0, 0, 3}, {1, 2, 3}, {4, 5, 6});
  EXPECT_TRUE(host::is_sparse(s));
  EXPECT_TRUE(mxIsDouble(s));
  EXPECT_TRUE(mxIsComplex(s));
  EXPECT_EQ(mxGetM(s), 3u);
  EXPECT_EQ(mxGetN(s), 4u);
  // The element count is that of the full 3-by-4 matrix, though three values are stored. Code that
  // reads mxGetPr up to this count would run past the data, and doubles_of refuses sparse arrays
  // altogether.
  EXPECT_EQ(host::element_count(s), 12u);
  const double *re = mxGetPr(s);
  const auto *im = static_cast<const double *>(host::imag_data(s));
  EXPECT_EQ(std::vector<double>(re, re + 3), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(std::vector<double>(im, im + 3), (std::vector<double>{4, 5, 6}));
  EXPECT_THROW(host::doubles_of(s), std::invalid_argument);

  mxArray *mask = host::make_sparse(2, 2, {1}, {1}, {5}, {}, host::mx_class::logical);
  EXPECT_EQ(host::class_of(mask), host::mx_class::logical);
  // A logical sparse array keeps one byte per element and stores true as 1, whatever nonzero value
  // was given, here 5.
  EXPECT_EQ(*static_cast<const unsigned char *>(host::real_data(mask)), 1);
  mxArray *none = host::make_sparse(2, 2, {}, {}, {});
  EXPECT_NE(mxGetPr(none), nullptr);  // MATLAB keeps room for one element
  for (mxArray *a : {s, mask, none}) host::destroy_array(a);
  EXPECT_EQ(host::live_blocks(), before);
}

TEST(Inspection, SparseRejectsMalformedEntries) {
  using rows_t = std::vector<std::size_t>;
  struct bad_case { const char *what; rows_t rows, cols; std::vector<double> re, im; };
  // The matrix is 3 by 4, so row 3 and column 4 are the first ones outside. The entries must rise
  // strictly, by column and then by row, which is why a repeated element is refused like one out
  // of order.
  const std::vector<bad_case> cases = {
      {"row out of range", {3}, {0}, {1}, {}},
      {"column out of range", {0}, {4}, {1}, {}},
      {"rows out of order", {2, 1}, {0, 0}, {1, 1}, {}},
      {"columns out of order", {0, 0}, {2, 1}, {1, 1}, {}},
      {"repeated element", {1, 1}, {2, 2}, {1, 1}, {}},
      {"lists differ in length", {0, 1}, {0}, {1, 1}, {}},
      {"imaginary list too short", {0, 1}, {0, 0}, {1, 1}, {1}},
  };
  std::size_t before = host::live_blocks();
  for (const bad_case &c : cases)
    EXPECT_ANY_THROW(host::make_sparse(3, 4, c.rows, c.cols, c.re, c.im)) << c.what;
  // Sparse arrays can be double or logical; int8 is refused even with no entries.
  EXPECT_ANY_THROW(host::make_sparse(2, 2, {}, {}, {}, {}, host::mx_class::int8));
  // A refused request must give back what it had taken before it threw.
  EXPECT_EQ(host::live_blocks(), before);
}

// ------------------------------------------------------------------- text

std::vector<std::uint16_t> units_of(const mxArray *a) {
  const auto *p = static_cast<const std::uint16_t *>(host::real_data(a));
  // An empty array has null data, so the pointer is tested before a range is built from it.
  return p ? std::vector<std::uint16_t>(p, p + host::element_count(a))
           : std::vector<std::uint16_t>();
}

// A char array of the caller's holding the code units, in storage order.
mxArray *char_array(std::size_t m, std::size_t n, const std::vector<std::uint16_t> &units) {
  mxArray *a = host::make_array(host::mx_class::char_, {m, n});
  // An array of no elements has null data, and memcpy must not be given a null pointer even for
  // zero bytes. A unit is two bytes, hence the factor.
  if (!units.empty()) std::memcpy(host::real_data(a), units.data(), units.size() * 2);
  return a;
}

// UTF-8 text and the code units it stands for, both ways: what
// mxCreateString makes of the text, and what mxArrayToString gives back.
struct text_case {
  const char *what;
  std::string text;
  std::vector<std::uint16_t> units;
};

// A code point beyond 16 bits becomes two units. For U+1F600, take off 0x10000 to get 0xf600; its
// upper bits, 0x3d, go on top of 0xd800 and its low ten bits, 0x200, on top of 0xdc00, which gives
// 0xd83d and 0xde00. The other rows sit at the ends of the ranges where the UTF-8 length changes.
const text_case round_trips[] = {
    {"ASCII, one unit a byte", "-1.515625e+00", {'-', '1', '.', '5', '1', '5', '6', '2', '5', 'e', '+', '0', '0'}},
    {"blanks and controls", " \t\n\x7f", {' ', '\t', '\n', 0x7f}},
    {"two-byte boundaries", "\xc2\x80\xdf\xbf", {0x80, 0x7ff}},
    {"three-byte boundaries", "\xe0\xa0\x80\xef\xbf\xbf", {0x800, 0xffff}},
    {"Latin-2 letters", "\xc5\x91z", {0x151, 'z'}},
    {"beyond 16 bits: a surrogate pair", "\xf0\x9f\x98\x80", {0xd83d, 0xde00}},
    {"the last code point", "\xf4\x8f\xbf\xbf", {0xdbff, 0xdfff}},
};

// GoogleTest finds this overload by argument type and prints the case's label instead of the bytes
// of the struct.
void PrintTo(const text_case &c, std::ostream *os) { *os << c.what; }

class text_round_trip : public ::testing::TestWithParam<text_case> {};

TEST_P(text_round_trip, CreateStringAndArrayToStringAgree) {
  const text_case &c = GetParam();
  std::size_t before = host::live_blocks();
  mxArray *made = nullptr;
  std::string back;
  call_record rec = in_call([&] {
    made = mxCreateString(c.text.c_str());
    char *text = mxArrayToString(made);
    back = text;
    // The string is a block of the call. Freeing it is what lets the test expect that none are
    // left behind.
    mxFree(text);
    EXPECT_TRUE(mxIsChar(made));
    EXPECT_EQ(mxGetM(made), 1u);
    EXPECT_EQ(mxGetN(made), c.units.size());
    // The array belongs to the call, so its units have to be read before the body ends; afterwards
    // the pointer is dead.
    EXPECT_EQ(units_of(made), c.units);
  });
  ASSERT_FALSE(rec.failed) << rec.error;
  EXPECT_EQ(back, c.text);
  EXPECT_EQ(rec.left_blocks, 0u);
  EXPECT_EQ(host::live_blocks(), before);  // the array went with the call
  // The host's own conversion functions, which need no running call, must agree with what the
  // plug-in calls gave.
  EXPECT_EQ(host::chars_from_utf8(c.text), c.units);
  EXPECT_EQ(host::utf8_from_chars(c.units), c.text);
}

INSTANTIATE_TEST_SUITE_P(Text, text_round_trip, ::testing::ValuesIn(round_trips));

// Text that does not map back: each byte that does not begin a well-formed
// UTF-8 sequence is U+FFFD, and so is a unit that is half of no pair.
const std::uint16_t bad = 0xfffd;
// In this table text is the input and units the expected result. The decoder gives one replacement
// per byte, not per broken sequence: the three bytes of an encoded surrogate become three of them,
// and a letter after a cut sequence is still read as itself.
const text_case bytes_in[] = {
    {"a byte that is no UTF-8", "a\xff" "b", {'a', bad, 'b'}},
    {"a continuation byte alone", "\x80", {bad}},
    {"overlong two bytes", "\xc0\xaf", {bad, bad}},
    {"overlong three bytes", "\xe0\x80\xaf", {bad, bad, bad}},
    {"an encoded surrogate", "\xed\xa0\x80", {bad, bad, bad}},
    {"past U+10FFFF", "\xf4\x90\x80\x80", {bad, bad, bad, bad}},
    {"cut short at the end", "\xe2\x82", {bad, bad}},
    {"cut short by a letter", "\xe2\x82" "A", {bad, bad, 'A'}},
};
// Here the roles are turned round: units is the input and text what mxArrayToString must return. A
// replacement character is the three bytes ef bf bd in UTF-8.
const text_case units_in[] = {
    {"a high surrogate alone", "\xef\xbf\xbd", {0xd800}},
    {"a pair in the wrong order", "\xef\xbf\xbd\xef\xbf\xbd", {0xdc00, 0xd800}},
    {"a high surrogate before a letter", "\xef\xbf\xbd" "A", {0xd83d, 'A'}},
};

TEST(Text, IllFormedTextBecomesReplacementCharacters) {
  for (const text_case &c : bytes_in) {
    call_record rec = in_call([&] { EXPECT_EQ(units_of(mxCreateString(c.text.c_str())), c.units) << c.what; });
    EXPECT_FALSE(rec.failed) << c.what;
  }
  for (const text_case &c : units_in) {
    mxArray *a = char_array(1, c.units.size(), c.units);
    std::string back;
    // The returned string is copied into back while the call runs; the block itself is left for
    // the host to reclaim.
    call_record rec = in_call([&] { back = mxArrayToString(a); });
    EXPECT_FALSE(rec.failed) << c.what;
    EXPECT_EQ(back, c.text) << c.what;
    host::destroy_array(a);
  }
}

TEST(Text, EmptyTextIsZeroByZeroAndEmptyCharIsTheEmptyString) {
  mxArray *row = char_array(1, 0, {}), *column = char_array(0, 3, {});
  // Both start as something other than empty, so that the checks below show they were really
  // assigned.
  std::string from_row = "x", from_column = "x";
  call_record rec = in_call([&] {
    mxArray *made = mxCreateString("");
    EXPECT_TRUE(mxIsChar(made));
    // Empty text gives 0 by 0, not 1 by 0 as a row without characters would have.
    EXPECT_EQ(host::dims_of(made), (std::vector<std::size_t>{0, 0}));
    char *text = mxArrayToString(made);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text[0], '\0');
    from_row = mxArrayToString(row);
    from_column = mxArrayToString(column);
  });
  EXPECT_FALSE(rec.failed);
  EXPECT_EQ(from_row, "");
  EXPECT_EQ(from_column, "");
  // The three are the results of mxArrayToString. An empty char array still gives a real string, a
  // terminator alone, and not the null that other classes give.
  EXPECT_EQ(rec.left_blocks, 3u);  // one byte each, reclaimed
  EXPECT_EQ(rec.left_bytes, 3u);
  host::destroy_array(row);
  host::destroy_array(column);
}

TEST(Text, OnlyCharArraysAreTextAndOthersGiveNullWithoutABlock) {
  // uint16 has the size of char's units; an empty char array is still char.
  std::vector<mxArray *> others = {
      host::make_row({65, 66}), host::make_array(host::mx_class::uint16, {1, 2}),
      host::make_array(host::mx_class::logical, {1, 1}), host::make_array(host::mx_class::int8, {0, 0})};
  mxArray *empty_char = char_array(0, 0, {});
  call_record rec = in_call([&] {
    std::size_t blocks = host::live_blocks();
    for (mxArray *a : others) {
      EXPECT_FALSE(mxIsChar(a));
      EXPECT_EQ(mxArrayToString(a), nullptr);
    }
    // The refusal takes no block, so a plug-in that gets null has nothing to free.
    EXPECT_EQ(host::live_blocks(), blocks);
    EXPECT_TRUE(mxIsChar(empty_char));
  });
  EXPECT_FALSE(rec.failed);
  EXPECT_EQ(rec.left_blocks, 0u);
  for (mxArray *a : others) host::destroy_array(a);
  host::destroy_array(empty_char);
}

// MATLAB reads a char matrix in storage order, column after column.
TEST(Text, CharMatrixReadsColumnByColumn) {
  mxArray *a = char_array(2, 3, {'a', 'd', 'b', 'e', 'c', 'f'});  // rows "abc", "def"
  std::string text;
  in_call([&] { text = mxArrayToString(a); });
  EXPECT_EQ(text, "adbecf");
  // string_of reads in the same order but needs no running call, so tests can use it on outputs
  // after the call has ended.
  EXPECT_EQ(host::string_of(a), "adbecf");
  host::destroy_array(a);
}

void string_of_input_left_behind(int, mxArray *plhs[], int, const mxArray *prhs[]) {
  char *text = mxArrayToString(prhs[0]);  // not freed: the host reclaims it
  plhs[0] = mxCreateString(text);
}

// The string passed straight into mxCreateString has no variable left to free it by, and the
// second one is ignored; with the output made so far, the error leaves the host three things to
// reclaim.
void strings_then_error(int, mxArray *plhs[], int, const mxArray *prhs[]) {
  plhs[0] = mxCreateString(mxArrayToString(prhs[0]));
  mxArrayToString(plhs[0]);
  mexErrMsgTxt("after the strings");
}

TEST(Text, UnfreedStringsAreReclaimedAndOutputsAreTheCallers) {
  mxArray *input = host::make_string("quorv");
  // These counts are taken after the input is made, so its data is part of the baseline and has to
  // be there still after both calls.
  std::size_t before = host::live_blocks(), before_bytes = host::live_bytes();
  call_record rec = host::call(string_of_input_left_behind, 1, {input});
  ASSERT_FALSE(rec.failed) << rec.error;
  EXPECT_EQ(rec.left_blocks, 1u);
  EXPECT_EQ(rec.left_bytes, 6u);  // "quorv" and its terminator
  ASSERT_EQ(rec.outputs.size(), 1u);
  EXPECT_EQ(host::class_of(rec.outputs[0]), host::mx_class::char_);
  EXPECT_EQ(host::string_of(rec.outputs[0]), "quorv");
  EXPECT_EQ(host::live_blocks(), before + 1);  // the output's data alone
  destroy_all(rec);
  EXPECT_EQ(host::live_blocks(), before);

  rec = host::call(strings_then_error, 1, {input});
  EXPECT_TRUE(rec.failed);
  EXPECT_EQ(rec.error, "after the strings");
  EXPECT_EQ(host::live_blocks(), before);
  EXPECT_EQ(host::live_bytes(), before_bytes);
  host::destroy_array(input);
}

TEST_F(OutOfMemory, ArrayToStringCountsItsBlockAndEndsTheCallWhenRefused) {
  // The array is made while there is no cap. Its 200 bytes of units do not count against the
  // call's limit, or a limit of 101 would not be enough for the 100 characters and their
  // terminator.
  mxArray *text = host::make_string(std::string(100, 'x'));
  std::size_t before = host::live_blocks();
  for (std::size_t limit : {100u, 101u}) {  // the terminator needs a byte
    host::set_alloc_limit(limit);
    bool after = false;
    call_record rec = in_call([&] {
      mxArrayToString(text);
      after = true;
    });
    EXPECT_EQ(rec.failed, limit == 100) << limit;
    EXPECT_EQ(after, limit == 101) << limit;
    EXPECT_EQ(rec.error, limit == 100 ? host::out_of_memory_message : "") << limit;
    EXPECT_EQ(host::live_blocks(), before) << limit;
  }
  host::destroy_array(text);
}

// ------------------------------------------------------------------ cells

// A 2-by-1 cell output of two strings, made in either order of mxSetCell
// and mxCreateString; the second slot set twice, its first string left to
// the call.
void cell_of_strings(int, mxArray *plhs[], int, const mxArray *[]) {
  mxArray *cell = mxCreateCellMatrix(2, 1);
  mxSetCell(cell, 0, mxCreateString("1.5"));
  mxSetCell(cell, 1, mxCreateString("replaced"));
  mxSetCell(cell, 1, mxCreateString("-3"));
  plhs[0] = cell;
}

// The error comes when the cell already owns a string and a matrix, so the host must free the
// elements through the cell, and free them once.
void cell_then_error(int, mxArray *[], int, const mxArray *[]) {
  mxArray *cell = mxCreateCellMatrix(1, 2);
  mxSetCell(cell, 0, mxCreateString("made"));
  mxSetCell(cell, 1, mxCreateDoubleMatrix(3, 3, mxREAL));
  mexErrMsgTxt("after the cell");
}

// The texts of an input cell's char elements; "-" where an element is none.
std::string read_cell_texts;
void reads_a_cell(int, mxArray *[], int, const mxArray *prhs[]) {
  read_cell_texts.clear();
  for (int k = 0; k < static_cast<int>(mxGetM(prhs[0]) * mxGetN(prhs[0])); k++) {
    const mxArray *element = mxGetCell(prhs[0], k);
    // A slot that was not set gives null, which has to be tested before mxIsChar sees it. The
    // later mxFree of a null text does nothing.
    char *text = element && mxIsChar(element) ? mxArrayToString(element) : nullptr;
    read_cell_texts += text ? text : "-";
    read_cell_texts += ";";
    mxFree(text);
  }
}

TEST(Cells, ACellOutputHoldsItsElementsAndGoesWithThem) {
  std::size_t before = host::live_blocks();
  call_record rec = host::call(cell_of_strings, 1, {});
  ASSERT_FALSE(rec.failed) << rec.error;
  const mxArray *cell = rec.outputs[0];
  EXPECT_EQ(host::class_of(cell), host::mx_class::cell);
  EXPECT_EQ(host::dims_of(cell), (std::vector<std::size_t>{2, 1}));
  EXPECT_EQ(host::string_of(host::cell_element(cell, 0)), "1.5");
  EXPECT_EQ(host::string_of(host::cell_element(cell, 1)), "-3");
  // The string that mxSetCell replaced is not among these blocks. It went back to the call when
  // its slot was set again and was reclaimed with the call, although the cell itself was returned.
  EXPECT_EQ(host::live_blocks(), before + 3);  // the slots and two strings
  destroy_all(rec);
  EXPECT_EQ(host::live_blocks(), before);  // the replaced string went with the call

  rec = host::call(cell_then_error, 1, {});
  EXPECT_TRUE(rec.failed);
  EXPECT_EQ(rec.error, "after the cell");
  EXPECT_EQ(host::live_blocks(), before);
}

TEST(Cells, APlugInReadsTheElementsOfAnInputCell) {
  // Slot 1 is left unset and slot 2 holds a number, so both read as a dash. A cell made outside a
  // call owns its elements: setting slot 0 again destroys the first string, where mxSetCell inside
  // a call would leave it to that call.
  mxArray *cell = host::make_cell({1, 3});
  host::set_cell(cell, 0, host::make_string("0.1"));
  host::set_cell(cell, 2, host::make_scalar(2));
  host::set_cell(cell, 0, host::make_string("0.25"));  // the first one destroyed
  std::size_t before = host::live_blocks();
  call_record rec = host::call(reads_a_cell, 0, {cell});
  ASSERT_FALSE(rec.failed) << rec.error;
  EXPECT_EQ(read_cell_texts, "0.25;-;-;");
  EXPECT_EQ(host::live_blocks(), before);
  EXPECT_FALSE(mxIsCell(host::cell_element(cell, 2)));
  EXPECT_TRUE(mxIsCell(cell));
  host::destroy_array(cell);
  // The baseline was taken with the cell alive, so destroying it goes below: one block for the
  // slots, one for the string and one for the number.
  EXPECT_EQ(host::live_blocks(), before - 3);  // the slots and both elements' data
}

TEST(Cells, EmptyCellsAndCellsOfMoreDimensions) {
  mxArray *empty = host::make_cell({0, 3});
  EXPECT_EQ(host::element_count(empty), 0u);
  host::destroy_array(empty);
  mxArray *pages = host::make_cell({1, 2, 2});
  EXPECT_EQ(mxGetN(pages), 4u);
  // Elements are numbered straight through the dimensions, so 3 is the last of 1 * 2 * 2 slots. It
  // was not set and reads as null.
  EXPECT_EQ(host::cell_element(pages, 3), nullptr);
  host::destroy_array(pages);
  call_record rec = in_call([] {
    mxArray *none = mxCreateCellMatrix(0, 1);
    EXPECT_EQ(mxGetM(none), 0u);
    EXPECT_TRUE(mxIsCell(none));
  });
  EXPECT_FALSE(rec.failed);
}

// Logical arrays: N-D dims normalised as any array's, zeroed bytes, owned
// by the call until returned; both name generations alike.
TEST(Logicals, MadeOfTheirDimsAndOwnedByTheCall) {
  // Four dims are passed each time, and the trailing one is dropped as it is for other arrays. The
  // middle row has no elements, so its data must be null.
  const int dims[][4] = {{2, 3, 1, 1}, {0, 4, 2, 1}, {2, 1, 2, 1}};
  const std::vector<std::size_t> normalised[] = {{2, 3}, {0, 4, 2}, {2, 1, 2}};
  for (int k = 0; k < 3; k++) {
    call_record rec = in_call([&] {
      // The odd row goes through the name with _700 and the others through the plain one; both
      // must return arrays that follow the same rules.
      mxArray *t = (k % 2 ? mxCreateLogicalArray_700 : mxCreateLogicalArray)(4, dims[k]);
      EXPECT_EQ(host::class_of(t), host::mx_class::logical);
      EXPECT_EQ(host::dims_of(t), normalised[k]);
      const std::size_t count = host::element_count(t);
      bool *values = mxGetLogicals(t);
      EXPECT_EQ(values == nullptr, count == 0);
      EXPECT_TRUE(count == 0 || all_zero(values, count));
      for (std::size_t i = 0; i < count; i++) values[i] = i % 2;
      mxCreateLogicalArray(2, dims[0]);  // not returned: the call reclaims it
    });
    ASSERT_FALSE(rec.failed) << rec.error;
    // A body run by in_call has no output slots to fill, so neither array can be handed over and
    // both are reclaimed with the call.
    EXPECT_TRUE(rec.outputs.empty() || rec.outputs[0] == nullptr);
  }
  call_record rec = in_call([] {
    const int negative[] = {2, -1};
    mxCreateLogicalArray(2, negative);
  });
  EXPECT_TRUE(rec.failed);
  EXPECT_EQ(rec.error, "the sizes of an array must not be negative");
}

TEST_F(OutOfMemory, ACellTooLargeEndsTheCall) {
  // With no cap set, the refusal has to come from the size itself: INT_MAX * INT_MAX is about 2^62
  // slots.
  host::set_alloc_limit(SIZE_MAX);
  std::size_t before = host::live_blocks();
  call_record rec = in_call([] { mxCreateCellMatrix(INT_MAX, INT_MAX); });
  EXPECT_TRUE(rec.failed);
  EXPECT_EQ(rec.error, host::out_of_memory_message);
  EXPECT_EQ(host::live_blocks(), before);
}

// ------------------------------------- misuse the host stops loudly

void returns_its_input(int, mxArray *plhs[], int, const mxArray *prhs[]) {
  // The cast is there so that the input fits the output slot. An array returned this way would
  // have two owners, the caller's input and its output, and would be destroyed twice, so the host
  // stops it.
  plhs[0] = const_cast<mxArray *>(prhs[0]);
}

// The array itself is still valid here; what the host has to notice is that its data was freed
// without new data being set.
void returns_freed_data(int, mxArray *plhs[], int, const mxArray *[]) {
  plhs[0] = mxCreateDoubleMatrix(1, 1, mxREAL);
  mxFree(mxGetPr(plhs[0]));
}

// The element is the cell's and goes with it, so as an output it would be freed along with the
// cell that was not returned.
void returns_a_cells_element(int, mxArray *plhs[], int, const mxArray *[]) {
  mxArray *cell = mxCreateCellMatrix(1, 1);
  mxSetCell(cell, 0, mxCreateString("x"));
  plhs[0] = mxGetCell(cell, 0);
}

// Even setting a slot to null is refused here: the cell is the caller's, and a plug-in must not
// change its inputs.
void sets_a_cell_of_its_input(int, mxArray *[], int, const mxArray *prhs[]) {
  mxSetCell(const_cast<mxArray *>(prhs[0]), 0, nullptr);
}

void nests_a_call(int, mxArray *[], int, const mxArray *[]) {
  host::call(returns_one, 1, {});
}

// GoogleTest runs suites whose names end in DeathTest before the others. Each statement runs in a
// child process, so its abort does not end the test program, and what it did to the arrays is not
// seen by the next statement.
TEST(MisuseDeathTest, AbortsWithADiagnostic) {
  // In this style the child starts the test program again and runs this test up to the statement,
  // so the lines before a death check run in the child too.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  mxArray *input = host::make_scalar(1);
  double on_stack = 0;
  EXPECT_DEATH(in_call([&] { mxFree(&on_stack); }), "mxFree: .* not allocated");
  EXPECT_DEATH(in_call([] {
                 void *p = mxCalloc(1, 1);
                 mxFree(p);
                 mxFree(p);
               }),
               "mxFree: .* freed already");
  EXPECT_DEATH(in_call([&] { mxFree(mxGetPr(input)); }),
               "mxFree: .* did not create");
  EXPECT_DEATH(mxCalloc(1, 1), "mxCalloc called outside a MEX call");
  EXPECT_DEATH(mexErrMsgTxt("x"), "mexErrMsgTxt called outside a MEX call");
  EXPECT_DEATH(mxArrayToString(input), "mxArrayToString called outside a MEX call");
  EXPECT_DEATH(in_call([] { mxCreateString(nullptr); }), "mxCreateString: null text");
  // The data of b is already owned by an array. If a took it as well, the end of the call would
  // free it twice.
  EXPECT_DEATH(in_call([] {
                 mxArray *a = mxCreateDoubleMatrix(1, 1, mxREAL);
                 mxArray *b = mxCreateDoubleMatrix(1, 1, mxREAL);
                 mxSetPr(a, mxGetPr(b));
               }),
               "mxSetPr: .* not a block from mxCalloc");
  // A 1-by-4 matrix needs 4 * 8 = 32 bytes and the block has 24, so later reads of the fourth
  // element would run past it.
  EXPECT_DEATH(in_call([] {
                 mxArray *a = mxCreateDoubleMatrix(1, 4, mxREAL);
                 mxSetPr(a, static_cast<double *>(mxCalloc(3, sizeof(double))));
               }),
               "mxSetPr: .* too small");
  EXPECT_DEATH(in_call([&] {
                 mxSetPr(const_cast<mxArray *>(input),
                         static_cast<double *>(mxCalloc(1, sizeof(double))));
               }),
               "mxSetPr: .* not an array the running call created");
  EXPECT_DEATH(host::call(returns_its_input, 1, {input}),
               "output 1 .* not an array the call created");
  EXPECT_DEATH(host::call(returns_freed_data, 1, {}), "output 1 has data .* freed");
  EXPECT_DEATH(host::call(nests_a_call, 0, {}), "nested");
  // The address is a real one, but no array lives there. The host has to tell this from its own
  // list of arrays, before it reads anything through the pointer.
  EXPECT_DEATH(mxGetPr(reinterpret_cast<mxArray *>(&on_stack)), "not a live array");
  EXPECT_DEATH(mxGetCell(input, 0), "mxGetCell: .* not a cell");
  EXPECT_DEATH(in_call([] { mxGetCell(mxCreateCellMatrix(1, 2), 2); }), "index 2 is outside a cell of 2");
  EXPECT_DEATH(in_call([&] { mxSetCell(mxCreateCellMatrix(1, 1), 0, const_cast<mxArray *>(input)); }),
               "mxSetCell: .* not an array of the running call");
  // One string in two slots would be destroyed twice when the cell goes, so an element can have
  // one cell at a time.
  EXPECT_DEATH(in_call([] {
                 mxArray *a = mxCreateCellMatrix(1, 2);
                 mxArray *s = mxCreateString("x");
                 mxSetCell(a, 0, s);
                 mxSetCell(a, 1, s);
               }),
               "mxSetCell: .* that no cell holds");
  EXPECT_DEATH(in_call([] { mxSetCell(mxCreateCellMatrix(1, 1), -1, nullptr); }), "negative index");
  EXPECT_DEATH(host::call(returns_a_cells_element, 1, {}), "output 1 .* not an array the call created");
  mxArray *cell = host::make_cell({1, 1});
  host::set_cell(cell, 0, host::make_scalar(1));
  // Destroying the element directly would leave the cell with a dead pointer. The cell is
  // destroyed whole below, which also frees its element.
  EXPECT_DEATH(host::destroy_array(const_cast<mxArray *>(host::cell_element(cell, 0))),
               "an element of a cell");
  EXPECT_DEATH(host::call(sets_a_cell_of_its_input, 0, {cell}), "not a cell the running call created");
  host::destroy_array(cell);
  host::destroy_array(input);
}

}  // namespace

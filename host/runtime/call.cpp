// One MEX call: its memory scope, its printing and its error exit.
//
// mexErrMsgTxt leaves the plug-in with longjmp by default, as MATLAB does,
// so that it also works across DLLs built by another compiler; or, set by
// set_error_exit or QUORVHOST_ERROR_EXIT=unwind, with a C++ exception, as
// Octave does, which runs the destructors of the frames it leaves. The
// frames a longjmp skips (the plug-in's, and guarded() up to the entry)
// must hold no objects with destructors; everything with one lives in
// call() or run(), above the setjmp.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "internal.h"

namespace host {

const char *const out_of_memory_message =
    "Out of memory. Type HELP MEMORY for your options.";

}  // namespace host

namespace host::detail {

void misuse(const char *format, ...) {
  std::fflush(stdout);
  std::fputs("quorvhost: ", stderr);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::abort();
}

call_state &current() {
  static call_state *state = new call_state;  // never destroyed, as reg()
  return *state;
}

void require_call(const char *who) {
  if (!current().active) misuse("%s called outside a MEX call", who);
}

error_exit &exit_kind() {
  static error_exit kind = [] {
    const char *set = std::getenv("QUORVHOST_ERROR_EXIT");
    return set && std::strcmp(set, "unwind") == 0 ? error_exit::unwind : error_exit::jump;
  }();
  return kind;
}

void end_call(const char *message) {
  call_state &call = current();
  try {
    call.error = message;
  } catch (...) {
    call.error.clear();  // no memory for the message; still end the call
  }
  if (exit_kind() == error_exit::unwind) throw call_ended{};
  std::longjmp(*call.jump, 1);
}

void fail(const char *who, const char *message) {
  if (!current().active) misuse("%s: %s (outside a MEX call)", who, message);
  end_call(message);
}

namespace {

struct entry_args {
  entry_fn entry;
  int nlhs;
  mxArray **plhs;
  int nrhs;
  const mxArray **prhs;
};

void call_entry(void *context) {
  auto *args = static_cast<entry_args *>(context);
  args->entry(args->nlhs, args->plhs, args->nrhs, args->prhs);
}

// True when body returned, false when it ended through end_call.
bool guarded(void (*body)(void *), void *context) {
  std::jmp_buf jump;
  current().jump = &jump;
  if (setjmp(jump) != 0) return false;
  try {
    body(context);
  } catch (const call_ended &) {
    return false;
  }
  return true;
}

void begin(sink where, const std::vector<const mxArray *> &inputs) {
  call_state &call = current();
  if (call.active) misuse("nested MEX calls are not supported");
  for (const mxArray *input : inputs) checked_array(input, "call input");
  call.active = true;
  call.where = where;
  call.inputs = inputs;
}

// Checks the slots and takes their arrays out of the call's ownership.
void hand_out(const std::vector<mxArray *> &slots) {
  call_state &call = current();
  for (std::size_t i = 0; i < slots.size(); i++) {
    mx_array *out = slots[i];
    if (!out) continue;
    if (call.created.erase(out) == 0)
      misuse("output %zu (%p) is not an array the call created, or is "
             "returned twice", i + 1, static_cast<void *>(out));
    if (out->real_freed || out->imag_freed)
      misuse("output %zu has data the plug-in freed with mxFree", i + 1);
  }
}

// Closes the scope: records and reclaims what the call left behind.
call_record finish(bool returned, std::vector<mxArray *> &slots) {
  call_state &call = current();
  call_record record;
  if (returned) {
    hand_out(slots);
    record.outputs = slots;
  } else {
    record.failed = true;
    record.error = std::move(call.error);
  }
  record.left_blocks = call.scoped_count;
  record.left_bytes = call.scoped_bytes;
  release_call_blocks();
  for (mx_array *array : call.created) free_array(array);
  record.printed = std::move(call.printed);
  record.print_calls = call.print_calls;
  call = call_state{};
  return record;
}

call_record scoped(void (*body)(void *), void *context,
                   std::vector<mxArray *> &slots) {
  bool returned = false;
  try {
    returned = guarded(body, context);
  } catch (...) {
    finish(false, slots);  // a C++ body threw: close the scope, pass it on
    throw;
  }
  return finish(returned, slots);
}

}  // namespace
}  // namespace host::detail

namespace host {

void set_error_exit(error_exit how) { detail::exit_kind() = how; }

call_record call(entry_fn entry, int nlhs,
                 const std::vector<const mxArray *> &inputs, sink where) {
  if (!entry) detail::misuse("host::call: null entry");
  if (nlhs < 0) detail::misuse("host::call: nlhs %d is negative", nlhs);
  detail::begin(where, inputs);
  std::vector<mxArray *> slots(static_cast<std::size_t>(std::max(nlhs, 1)));
  // The plug-in may write to its prhs array, so give it a copy.
  std::vector<const mxArray *> prhs(inputs);
  detail::entry_args args{entry, nlhs, slots.data(),
                          static_cast<int>(prhs.size()), prhs.data()};
  return detail::scoped(detail::call_entry, &args, slots);
}

call_record run(void (*body)(void *context), void *context, sink where) {
  if (!body) detail::misuse("host::run: null body");
  detail::begin(where, {});
  std::vector<mxArray *> slots;
  return detail::scoped(body, context, slots);
}

}  // namespace host

// The fork and join of parallel_rows on the system's own threads: POSIX
// threads, or Win32's where the MinGW compilers have no std::thread.
// Threads are started for each call and joined before it returns, so a
// plug-in holds none between calls and can be unloaded at any time.
// QUORVSUM_NO_THREADS, or a system with neither, makes every call serial.
#include "parallel/parallel.h"

#include <atomic>
#include <cstdlib>

#if defined(QUORVSUM_NO_THREADS)
#define QV_THREADS 0
#elif defined(_WIN32)
#define QV_THREADS 1
#include <windows.h>
#elif defined(__unix__) || defined(__APPLE__)
#define QV_THREADS 1
#include <pthread.h>
#include <sched.h>
#include <unistd.h>
#else
#define QV_THREADS 0
#endif

namespace {

// The most threads a call starts, and each one's stack: the size a main
// thread usually has, as the rows' code was written for.
const unsigned most_threads = 64;
const std::size_t stack_bytes = std::size_t(8) << 20;

// The cores the process may run on; 1 where that cannot be known.
unsigned cores() {
#if !QV_THREADS
  return 1;
#elif defined(_WIN32)
  DWORD_PTR process = 0, system = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) return 1;
  unsigned n = 0;
  for (; process; process &= process - 1) n++;
  return n ? n : 1;
#elif defined(__linux__)
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  const int n = CPU_COUNT(&set);
  return n > 0 ? static_cast<unsigned>(n) : 1;
#else
  const long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? static_cast<unsigned>(n) : 1;
#endif
}

// QUORVSUM_THREADS as a positive whole number, or 0 where it is unset or
// is not one.
unsigned thread_cap() {
#if defined(_WIN32) && QV_THREADS
  // The process's own environment, where MATLAB's setenv writes.
  char text[32];
  const DWORD n = GetEnvironmentVariableA("QUORVSUM_THREADS", text, sizeof text);
  if (n == 0 || n >= sizeof text) return 0;
#else
  const char *text = std::getenv("QUORVSUM_THREADS");
  if (!text) return 0;
#endif
  unsigned long v = 0;
  const char *p = text;
  for (; *p >= '0' && *p <= '9'; p++)
    if (v <= most_threads) v = v * 10 + unsigned(*p - '0');
  if (p == text || *p != 0 || v == 0) return 0;
  return v < most_threads ? static_cast<unsigned>(v) : most_threads;
}

// One call's job in pieces of its rows, which the threads take in turn
// until none is left: a thread that starts late, or shares its core,
// takes fewer of them.
struct split_job {
  row_job job;
  void *ctx;
  std::size_t pieces, base, extra;  // pieces of base rows, the first extra one more
  std::atomic<std::size_t> next;
};

void run_pieces(split_job *f) {
  for (;;) {
    const std::size_t p = f->next.fetch_add(1, std::memory_order_relaxed);
    if (p >= f->pieces) return;
    const std::size_t first = p * f->base + (p < f->extra ? p : f->extra);
    f->job(f->ctx, first, first + f->base + (p < f->extra ? 1 : 0));
  }
}

#if QV_THREADS && defined(_WIN32)
typedef HANDLE thread_id;
DWORD WINAPI thread_main(LPVOID f) {
  run_pieces(static_cast<split_job *>(f));
  return 0;
}
// Starts a thread on f's pieces into *t; false where none could be had.
bool start(split_job *f, thread_id *t) {
  *t = CreateThread(nullptr, stack_bytes, thread_main, f, STACK_SIZE_PARAM_IS_A_RESERVATION,
                    nullptr);
  return *t != nullptr;
}
void join(thread_id t) {
  WaitForSingleObject(t, INFINITE);
  CloseHandle(t);
}
#elif QV_THREADS
typedef pthread_t thread_id;
extern "C" void *thread_main(void *f) {
  run_pieces(static_cast<split_job *>(f));
  return nullptr;
}
bool start(split_job *f, thread_id *t) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  pthread_attr_setstacksize(&attr, stack_bytes);
  const bool started = pthread_create(t, &attr, thread_main, f) == 0;
  pthread_attr_destroy(&attr);
  return started;
}
void join(thread_id t) { pthread_join(t, nullptr); }
#else
typedef int thread_id;
bool start(split_job *, thread_id *) { return false; }
void join(thread_id) {}
#endif

}  // namespace

unsigned parallel_threads() {
  const unsigned n = cores(), cap = thread_cap();
  const unsigned most = n < most_threads ? n : most_threads;
  return cap && cap < most ? cap : most;
}

void parallel_rows(std::size_t count, std::size_t min_rows, row_job job, void *ctx) {
  const std::size_t fits = count / (min_rows ? min_rows : 1);
  if (!QV_THREADS || fits < 2) return job(ctx, 0, count);
  const unsigned threads = parallel_threads();
  const std::size_t n = fits < threads ? fits : threads;
  if (n < 2) return job(ctx, 0, count);
  // Pieces of at least min_rows rows, about four a thread: enough to even
  // out threads that run slower, few enough that each piece's own setup
  // (a share's scratch) costs little.
  const std::size_t pieces = fits < 4 * n ? fits : 4 * n;
  split_job f{job, ctx, pieces, count / pieces, count % pieces, {0}};
  thread_id ids[most_threads];
  bool started[most_threads];
  for (std::size_t t = 1; t < n; t++) started[t] = start(&f, &ids[t]);
  // The caller takes pieces too, and every piece where no thread started.
  run_pieces(&f);
  for (std::size_t t = 1; t < n; t++)
    if (started[t]) join(ids[t]);
}

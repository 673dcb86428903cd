// The runner's parts that differ by system: dlopen/dlsym or LoadLibrary/
// GetProcAddress, the executable's own path, binary standard streams.
#include "plugin.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <vector>

namespace tools {
namespace {

std::string folder_of(const std::string &path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

#ifdef _WIN32

std::string last_error_text() {
  return "error " + std::to_string(GetLastError());
}

// A bare name would be looked up on the library search path; the runner
// means a file.
std::string as_path(const std::string &file) {
  return file.find_first_of("/\\") == std::string::npos ? ".\\" + file : file;
}

void *open_module(const std::string &file) {
  return reinterpret_cast<void *>(LoadLibraryA(as_path(file).c_str()));
}

host::entry_fn find_entry(void *handle) {
  FARPROC proc = GetProcAddress(static_cast<HMODULE>(handle), "mexFunction");
  // The 32-bit deliverables export their entry as _mexFunction.
  if (!proc)
    proc = GetProcAddress(static_cast<HMODULE>(handle), "_mexFunction");
  // Through void (*)(void), which converts to any function pointer without
  // a cast-function-type warning.
  return reinterpret_cast<host::entry_fn>(
      reinterpret_cast<void (*)(void)>(proc));
}

void close_module(void *handle) { FreeLibrary(static_cast<HMODULE>(handle)); }

std::string own_path() {
  std::vector<char> path(MAX_PATH);
  for (;;) {
    DWORD n = GetModuleFileNameA(nullptr, path.data(),
                                 static_cast<DWORD>(path.size()));
    if (n == 0) return "";
    if (n < path.size()) return std::string(path.data(), n);
    path.resize(path.size() * 2);
  }
}

#else

std::string last_error_text() {
  const char *text = dlerror();
  return text ? text : "unknown error";
}

// A bare name would be looked up on the library search path; the runner
// means a file.
std::string as_path(const std::string &file) {
  return file.find('/') == std::string::npos ? "./" + file : file;
}

void *open_module(const std::string &file) {
  return dlopen(as_path(file).c_str(), RTLD_NOW | RTLD_LOCAL);
}

// dlsym gives an object pointer; copying its bits is the conversion POSIX
// promises to work.
host::entry_fn find_entry(void *handle) {
  void *symbol = dlsym(handle, "mexFunction");
  host::entry_fn entry = nullptr;
  static_assert(sizeof entry == sizeof symbol,
                "function and object pointers differ in size");
  std::memcpy(&entry, &symbol, sizeof entry);
  return entry;
}

void close_module(void *handle) { dlclose(handle); }

std::string own_path() {
  std::vector<char> path(4096);
  ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return "";
  return std::string(path.data(), static_cast<std::size_t>(n));
}

#endif

}  // namespace

plugin::plugin(const std::string &file) {
  handle_ = open_module(file);
  if (!handle_)
    throw plugin_error("cannot load " + file + ": " + last_error_text());
  entry_ = find_entry(handle_);
  if (!entry_) {
    close_module(handle_);
    throw plugin_error(file + " has no mexFunction");
  }
}

plugin::~plugin() { close_module(handle_); }

std::string list_value(const char *list, const std::string &key) {
  const std::string table = std::string(",") + list + ",";
  const std::size_t at = table.find("," + key + "=");
  if (key.empty() || at == std::string::npos) return "";
  const std::size_t from = at + key.size() + 2;
  return table.substr(from, table.find(',', from) - from);
}

std::vector<std::string> list_keys(const char *list) {
  std::vector<std::string> keys;
  const std::string table = list;
  for (std::size_t at = 0; at < table.size();) {
    std::size_t end = table.find(',', at);
    if (end == std::string::npos) end = table.size();
    const std::size_t eq = table.find('=', at);
    keys.push_back(table.substr(at, (eq < end ? eq : end) - at));
    at = end + 1;
  }
  return keys;
}

// "name=file,name=file,...", from build/variants.txt.
std::string variant_file(const std::string &variant) {
  return list_value(QV_VARIANT_FILES, variant);
}

std::string function_file(const std::string &file, const std::string &function) {
  const std::size_t slash = file.find_last_of("/\\");
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = file.find('.', name);
  return file.substr(0, name) + function +
         (dot == std::string::npos ? "" : file.substr(dot));
}

std::string variant_plugin_file(const std::string &runner_dir,
                                const std::string &variant,
                                const std::string &function) {
#ifdef _WIN32
  // The file name MATLAB loads each build under.
  std::string name = function_file(variant_file(variant), function);
#else
  std::string name = function + ".so";
#endif
  return runner_dir + "/../plugins/" + variant + "/" + name;
}

std::string executable_dir(const char *argv0) {
  std::string path = own_path();
  if (path.empty() && argv0) path = argv0;
  return folder_of(path);
}

void replace_process(const std::string &file, char **argv) {
#ifdef _WIN32
  (void)argv;
  throw plugin_error("cannot run " + file + ": not supported on Windows");
#else
  std::fflush(nullptr);
  execv(file.c_str(), argv);
  throw plugin_error("cannot run " + file + ": " + std::strerror(errno));
#endif
}

void use_binary_output() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
}

}  // namespace tools

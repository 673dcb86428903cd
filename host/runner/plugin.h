// Loading a plug-in module by file name, and the few other things the runner
// needs from the operating system. Everything that differs between POSIX and
// Windows lives in plugin.cpp.
#ifndef QUORVSUM_PLUGIN_H
#define QUORVSUM_PLUGIN_H

#include <stdexcept>
#include <string>
#include <vector>

#include "host.h"

namespace tools {

struct plugin_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A loaded module and its mexFunction; unloaded when destroyed.
class plugin {
 public:
  // Throws plugin_error when the file cannot be loaded or has no
  // mexFunction.
  explicit plugin(const std::string &file);
  ~plugin();
  plugin(const plugin &) = delete;
  plugin &operator=(const plugin &) = delete;

  host::entry_fn entry() const { return entry_; }

 private:
  void *handle_ = nullptr;
  host::entry_fn entry_ = nullptr;
};

// A list the build writes from one of its tables, "key=value,key=value":
// key's value ("" for a key not in it), and the keys in order.
std::string list_value(const char *list, const std::string &key);
std::vector<std::string> list_keys(const char *list);

// The file name a build variant ships under (build/variants.txt), or ""
// for a name that is no plug-in variant.
std::string variant_file(const std::string &variant);

// The file of another function beside a plug-in file: the file name's stem
// (up to its first '.') replaced by the function's name, so
// dir/quorvsum.mexw32 gives dir/quorv2str.mexw32 for quorv2str.
std::string function_file(const std::string &file, const std::string &function);

// The plug-in file of a function (quorvsum, quorv2str, str2quorv) in a
// build variant as the build lays it out: plugins/<variant>/ beside bin/,
// where the runner is; on Linux <function>.so, on Windows the variant's
// file name with the function's stem. runner_dir is the runner's folder.
std::string variant_plugin_file(const std::string &runner_dir,
                                const std::string &variant,
                                const std::string &function = "quorvsum");

// The folder of the running executable; the folder part of argv0 when the
// system cannot tell.
std::string executable_dir(const char *argv0);

// Runs the program file with argv in place of this process; throws
// plugin_error when it cannot (on Windows, always).
[[noreturn]] void replace_process(const std::string &file, char **argv);

// Makes stdout and stderr pass bytes unchanged (Windows would otherwise
// turn "\n" into "\r\n").
void use_binary_output();

}  // namespace tools

#endif

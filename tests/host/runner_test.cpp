// The runner: Octave's display of its outputs, and the program itself run
// as a subprocess (exit status, stderr, stdout, the --hex-out file, variants,
// the functions it calls and the calls inside its inputs).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "display.h"
#include "literal.h"
#include "plugin.h"

namespace {

namespace fs = std::filesystem;

// ---- the display, against what octave-cli 7.3 prints for `r = VALUE`

struct display_case {
  // Source text handed to tools::parse_literal; PrintTo also prints it to identify the case when a
  // test fails.
  const char *literal;
  // The whole expected text, compared byte for byte, so its blank lines, leading spaces and final
  // newlines all count.
  const char *octave;
};

// The width of a field decides where rows split, since a line holds at most 80 characters. Zeros
// take 4 each, so 20 fill the line exactly and the 21st starts a new block. Fields of 9, as in the
// first case, fit 8 times (72, while 9 would need 81). Fields of 10 also fit 8 times, and
// e-notation fields of 13 fit 6 times (78).
const display_case display_cases[] = {
    // the sum of the two five-segment operands below, as the runner shows it
    {"[2.25 0.25 0 0 0 0 0 0 0 0]",
     "r =\n\n Columns 1 through 8:\n\n"
     "   2.2500   0.2500        0        0        0        0        0        0\n\n"
     " Columns 9 and 10:\n\n        0        0\n\n"},
    // fixed, integers, e-notation; zeros and non-finite elements
    {"[1 0 0.25 0]", "r =\n\n   1.0000        0   0.2500        0\n\n"},
    {"[1e-7 3]", "r =\n\n   1.0000e-07   3.0000e+00\n\n"},
    {"[1 Inf NaN 0]", "r =\n\n     1   Inf   NaN     0\n\n"},
    {"[0 0 0 0]", "r =\n\n   0   0   0   0\n\n"},
    {"[-0 0 -0.5]", "r =\n\n        0        0  -0.5000\n\n"},
    {"[1.5 NaN -Inf]", "r =\n\n   1.5000      NaN     -Inf\n\n"},
    // where fixed and integer fields give way to e-notation
    {"[0.01 1]", "r =\n\n   0.010000   1.000000\n\n"},
    {"[999 0.5]", "r =\n\n   999.0000     0.5000\n\n"},
    {"[9999 0.5]", "r =\n\n   9.9990e+03   5.0000e-01\n\n"},
    {"[-999999 1]", "r =\n\n  -999999        1\n\n"},
    {"[1000000 1]", "r =\n\n   1.0000e+06   1.0000e+00\n\n"},
    // integral in single precision counts as integral
    {"[1.0000000009313226 2]", "r =\n\n   1   2\n\n"},
    {"[6.9e-46 1]", "r =\n\n  6.9e-46   1\n\n"},
    // three-digit exponents widen the field, from the digit count
    {"[1e100 1]", "r =\n\n   1.0000e+100    1.0000e+00\n\n"},
    {"[1e-100 0.5]", "r =\n\n  1.0000e-100   5.0000e-01\n\n"},
    {"[1e-101 0.5]", "r =\n\n   1.0000e-101    5.0000e-01\n\n"},
    // rows split at 80 columns
    {"[1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5 11.5]",
     "r =\n\n Columns 1 through 8:\n\n"
     "    1.5000    2.5000    3.5000    4.5000    5.5000    6.5000    7.5000    8.5000\n"
     "\n Columns 9 through 11:\n\n    9.5000   10.5000   11.5000\n\n"},
    {"zeros(1,20)",
     "r =\n\n"
     "   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0\n"
     "\n"},
    {"zeros(1,21)",
     "r =\n\n Columns 1 through 20:\n\n"
     "   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0\n"
     "\n Column 21:\n\n   0\n\n"},
    {"[1e-7 3 4 5 6 7 8]",
     "r =\n\n Columns 1 through 6:\n\n"
     "   1.0000e-07   3.0000e+00   4.0000e+00   5.0000e+00   6.0000e+00   7.0000e+00\n"
     "\n Column 7:\n\n   8.0000e+00\n\n"},
    // several rows
    {"[1 2;3 4]", "r =\n\n   1   2\n   3   4\n\n"},
    {"[1;2.5]", "r =\n\n   1.0000\n   2.5000\n\n"},
    // scalars, tested for integers in double precision
    {"10", "r = 10\n"},
    {"-0", "r = 0\n"},
    {"2.25", "r = 2.2500\n"},
    {"-2.25", "r = -2.2500\n"},
    {"1e-7", "r = 1.0000e-07\n"},
    {"NaN", "r = NaN\n"},
    {"-Inf", "r = -Inf\n"},
    {"12345.678", "r = 1.2346e+04\n"},
    {"1234567", "r = 1234567\n"},
    {"12345678", "r = 1.2346e+07\n"},
    {"0.011", "r = 0.011000\n"},
    {"0.001", "r = 1.0000e-03\n"},
    {"1.0000000009313226", "r = 1.0000\n"},
    {"100.25", "r = 100.25\n"},
    {"10.5", "r = 10.500\n"},
    // empty
    {"[]", "r = [](0x0)\n"},
    {"zeros(1,0)", "r = [](1x0)\n"},
    // text: a row on the name's line, none at all too
    {"'-1.515625e+00'", "r = -1.515625e+00\n"},
    {"' a b '", "r =  a b \n"},
    {"''", "r = \n"},
    // cells: each element as a value of its own, indented; empty ones by size
    {"{'1.515625'; '-3'}", "r =\n{\n  [1,1] = 1.515625\n  [2,1] = -3\n}\n\n"},
    {"{'a', 'bc'; 'd', ''}", "r =\n{\n  [1,1] = a\n  [2,1] = d\n  [1,2] = bc\n  [2,2] = \n}\n\n"},
    {"{1.5, NaN}", "r =\n{\n  [1,1] = 1.5000\n  [1,2] = NaN\n}\n\n"},
    {"{[1.5 2; 3 4]}", "r =\n{\n  [1,1] =\n\n     1.5000   2.0000\n     3.0000   4.0000\n\n}\n\n"},
    {"{{'x'}, 2}", "r =\n{\n  [1,1] =\n  {\n    [1,1] = x\n  }\n\n  [1,2] = 2\n}\n\n"},
    {"{zeros(1,0)}", "r =\n{\n  [1,1] = [](1x0)\n}\n\n"},
    {"cell(1,2)", "r =\n{\n  [1,1] = [](0x0)\n  [1,2] = [](0x0)\n}\n\n"},
    {"{}", "r = {}(0x0)\n"},
    {"cell(0,1)", "r = {}(0x1)\n"},
    {"cell(2,0)", "r = {}(2x0)\n"},
    {"cell(1,1,2)", "r = {1x1x2 Cell Array}\n"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// display_case. Without it a failing case would be described by the raw bytes of the struct.
void PrintTo(const display_case &c, std::ostream *os) { *os << c.literal; }

// Adds nothing to the base; its name ties TEST_P to the INSTANTIATE_TEST_SUITE_P that feeds it the
// table.
class octave_display : public ::testing::TestWithParam<display_case> {};

TEST_P(octave_display, MatchesOctave) {
  // The array_ptr keeps ownership for the length of the test, and display gets only the plain
  // pointer.
  tools::array_ptr value = tools::parse_literal(GetParam().literal);
  EXPECT_EQ(tools::display("r", value.get()), GetParam().octave);
}

// Each row of the table becomes a test of its own, numbered by its position, so inserting a row in
// the middle renumbers the ones after it.
INSTANTIATE_TEST_SUITE_P(Display, octave_display, ::testing::ValuesIn(display_cases));

// A cell element of char rows keeps them at the margin, as Octave shows
// {['ab'; 'cd']}, and a missing element shows as Octave's empty one.
TEST(Display, CellsOfWhatNoLiteralMakes) {
  // A 2x2 char array made directly through the host.
  tools::array_ptr rows(host::make_array(host::mx_class::char_, {2, 2}));
  // Storage runs down the columns: 'a', 'c' is the first column and 'b', 'd' the second, which
  // makes the rows "ab" and "cd".
  const std::uint16_t units[] = {'a', 'c', 'b', 'd'};
  std::memcpy(host::real_data(rows.get()), units, sizeof units);
  tools::array_ptr cell(host::make_cell({1, 2}));
  // release() hands the array over to the cell, so that rows does not free it as well. Element 1
  // is deliberately left unset and is the missing one that the expected text shows as [](0x0).
  host::set_cell(cell.get(), 0, rows.release());
  EXPECT_EQ(tools::display("r", cell.get()),
            "r =\n{\n  [1,1] =\n\nab\ncd\n\n  [1,2] = [](0x0)\n}\n\n");
}

// Char arrays no literal makes: rows of their own, and UTF-8 for the code
// units beyond ASCII.
TEST(Display, CharArraysShowTheirRowsAsText) {
  // A shape, its content and the expected display under the name s.
  struct char_case {
    std::size_t m, n;
    // There must be m * n of them, because the copy below writes units.size() elements into an
    // array of that size.
    std::vector<std::uint16_t> units;  // storage order
    const char *octave;
  };
  // The 3x0 case has no characters but still shows three empty rows: two newlines after the "=",
  // one for each row and a closing one make six. With no rows at all, 0x3, the name's line stands
  // alone. In the last case 0x151 becomes the two bytes c5 91 and 0x20ac the three bytes e2 82 ac.
  const char_case cases[] = {
      {2, 2, {'a', 'c', 'b', 'd'}, "s =\n\nab\ncd\n\n"},
      {3, 0, {}, "s =\n\n\n\n\n\n"},
      {0, 3, {}, "s = \n"},
      {1, 2, {0x151, 0x20ac}, "s = \xc5\x91\xe2\x82\xac\n"},
  };
  for (const char_case &c : cases) {
    tools::array_ptr a(host::make_array(host::mx_class::char_, {c.m, c.n}));
    // An empty vector may return a null data(), which memcpy must not be given even for a length
    // of zero. The length is in bytes, two for each code unit.
    if (!c.units.empty())
      std::memcpy(host::real_data(a.get()), c.units.data(), 2 * c.units.size());
    // The size is added to the failure message because these cases have no names.
    EXPECT_EQ(tools::display("s", a.get()), c.octave) << c.m << "x" << c.n;
  }
}

// A literal and the one line of hexadecimal text that tools::hex_line should make of it.
struct hex_case {
  const char *literal;
  // Without a newline at the end; the lines of the --hex-out file do have one.
  const char *line;
};

// The digits follow the width of the element: 16 for double, 8 for single, 4 for char and 2 for
// int8. The sign of zero is kept, so -0 is 8000000000000000. A complex value gives its real part
// and then its imaginary part. A cell starts with its size and lists its elements down the
// columns, separated by semicolons: '1', 'ab', the empty text (nothing between two semicolons) and
// then 2.
const hex_case hex_cases[] = {
    {"[1.5 -0 NaN]", "3ff8000000000000 8000000000000000 fff8000000000000"},
    {"10", "4024000000000000"},
    {"zeros(1,0)", ""},
    {"single([1 -2])", "3f800000 c0000000"},
    {"int8([-1 1])", "ff 01"},
    {"'A'", "0041"},
    {"complex(1, -0)", "3ff0000000000000 8000000000000000"},
    {"{'1', ''; 'ab', 2}", "{2x2} 0031; 0061 0062; ; 4000000000000000"},
    {"cell(0,3)", "{0x3}"},
};

// Names a failing case by its literal, in the same way as the overload for display_case.
void PrintTo(const hex_case &c, std::ostream *os) { *os << c.literal; }

// The fixture has the same name as tools::hex_line, which is why the test qualifies the function
// with its namespace.
class hex_line : public ::testing::TestWithParam<hex_case> {};

TEST_P(hex_line, GivesEachElementsBits) {
  tools::array_ptr value = tools::parse_literal(GetParam().literal);
  EXPECT_EQ(tools::hex_line(value.get()), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Display, hex_line, ::testing::ValuesIn(hex_cases));

// ---- the program

const char a5[] = "[1.5 0.25 0 0 0]";
// With a5 this gives 1.5 + 0.75 = 2.25 in the first segment and 0.25 in the second, with no carry
// between them.
const char b5[] = "[0.75 0 0 0 0]";
// The sum as the --hex-out file holds it: 2.25 is 4002000000000000, 0.25 is 3fd0000000000000, and
// eight zeros fill the ten places that two operands of five segments give. The newline belongs to
// the line, so lines for several outputs can simply be joined.
const std::string sum_line =
    "4002000000000000 3fd0000000000000 0000000000000000 0000000000000000 "
    "0000000000000000 0000000000000000 0000000000000000 0000000000000000 "
    "0000000000000000 0000000000000000\n";
// The second output, 10, as a double; the display test shows the same value as "n = 10".
const std::string count_line = "4024000000000000\n";
// Looked for as a part of stderr in the status cases, but compared whole, newline included, where
// the message must stand alone.
const char outputs_message[] = "Two or one output argument required or none to just display\n";

// What one run of the program left behind, copied out of the files so that a later run cannot
// change it.
struct outcome {
  // -1 is also what exit_status gives for a process that did not exit normally, and no case
  // expects it.
  int status = -1;
  std::string out, err;
};

// Reads in binary mode so that line ends and the single-byte characters of a trace arrive
// unchanged. A file that is missing or cannot be opened gives an empty string, the same as an
// empty file.
std::string contents(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

#ifdef _WIN32
// Wraps the argument in double quotes and puts a backslash before each double quote inside it.
std::string quoted(const std::string &arg) {
  std::string q = "\"";
  for (char c : arg) q += c == '"' ? std::string("\\\"") : std::string(1, c);
  return q + "\"";
}
// Here the value std::system returns is the exit code already and needs no decoding.
int exit_status(int status) { return status; }
#else
// Nothing is special to the shell inside single quotes except the closing quote itself. Each one
// is therefore written as: close, an escaped quote, open again. The operand 'text' becomes
// ''\''text'\''', and the program receives it with its own quotes intact.
std::string quoted(const std::string &arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}
// std::system returns a wait status here, not the exit code. A process ended by a signal has no
// exit code and gives -1, so it cannot pass for one of the expected statuses.
int exit_status(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
#endif

// The plug-in file of each variant, as the build made it.
std::map<std::string, std::string> plugin_files() {
  std::map<std::string, std::string> files;
  // QV_PLUGINS is a list of variant=path entries separated by '|'.
  std::istringstream list(QV_PLUGINS);
  for (std::string entry; std::getline(list, entry, '|');) {
    // The first '=' is the separator, so a path may contain further ones.
    std::size_t eq = entry.find('=');
    files[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  return files;
}

// Gives each test a directory of its own for the files a run writes, and the means to run the
// program there. The parameterized suites below derive from it as well.
class runner : public ::testing::Test {
 protected:
  // Exists from SetUp to TearDown; all paths from file() lie in it.
  fs::path dir;

  void SetUp() override {
    std::random_device random;
    // The random number keeps tests apart that run at the same time in separate processes, since
    // every run writes to files named stdout and stderr.
    dir = fs::temp_directory_path() / ("quorvsum-run-test-" + std::to_string(random()));
    fs::create_directories(dir);
  }
  // Also runs when an ASSERT has ended the test early, so the directory does not stay behind.
  void TearDown() override { fs::remove_all(dir); }

  // Only builds the path; the file need not exist.
  fs::path file(const char *name) const { return dir / name; }

  // Runs the program through the shell and waits for it. Each call overwrites the stdout and
  // stderr files of the one before, so both are read into the outcome before returning.
  outcome run(const std::vector<std::string> &args) const {
    std::string command = quoted(QV_RUNNER);
    for (const std::string &arg : args) command += " " + quoted(arg);
    // The redirection signs stay outside the quotes, or the shell would pass them to the program
    // as arguments.
    command += " >" + quoted(file("stdout").string()) + " 2>" + quoted(file("stderr").string());
#ifdef _WIN32
    command = "\"" + command + "\"";  // cmd.exe strips one pair of quotes
#endif
    outcome o;
    o.status = exit_status(std::system(command.c_str()));
    o.out = contents(file("stdout"));
    o.err = contents(file("stderr"));
    return o;
  }
};

// A command line with the exit status and the stderr it should lead to; stdout is checked only for
// status 2.
struct status_case {
  const char *name;
  std::vector<std::string> args;
  int status;
  const char *stderr_has;  // a part of stderr, or "" for none at all
};

// Status 1 is a call that was made and failed, such as a wrong number of inputs, a bad operand or
// no memory left. Status 2 is a request that never became a call: an unknown option, an unreadable
// literal, a value out of range, or a plug-in that cannot be loaded or lacks its entry point. The
// rows with status 0 also require an empty stderr.
const status_case status_cases[] = {
    {"a sum", {a5, b5}, 0, ""},
    {"two outputs", {"--nargout", "2", a5, b5}, 0, ""},
    {"value after '='", {"--nargout=2", "--variant=mexw64", a5, b5}, 0, ""},
    {"help", {"--help"}, 0, ""},
    {"three outputs", {"--nargout", "3", a5, b5}, 1, outputs_message},
    {"no inputs: the plug-in's usage", {}, 1, "Must be 2,3,4 or 5 argument."},
    {"one input: the plug-in's usage", {a5}, 1, "Must be 2,3,4 or 5 argument."},
    {"operand not a Quorvin", {"'text'", b5}, 1, "Input[0] must be a Quorvin format number"},
    {"unknown option", {"--frobnicate", a5, b5}, 2, "usage: quorvsum-run"},
    {"bad literal", {"[1 2", b5}, 2, "usage: quorvsum-run"},
    {"nargout out of range", {"--nargout", "6", a5, b5}, 2, "usage: quorvsum-run"},
    {"nargout not a count", {"--nargout", "one", a5, b5}, 2, "usage: quorvsum-run"},
    {"option without its value", {a5, b5, "--hex-out"}, 2, "usage: quorvsum-run"},
    {"unknown variant: the variants listed", {"--variant", "mexw16", a5, b5}, 2,
     "--variant takes one of mexw32, dll-marker, dll-plain, mexw64, mexw64-current, not 'mexw16'"},
    {"blocks beyond the memory limit", {"--memory-limit", "64", a5, b5, "22", "5", "1"}, 1, "Out of memory."},
    {"blocks within the memory limit", {"--memory-limit=4096", a5, b5}, 0, ""},
    {"memory limit not a number", {"--memory-limit", "4k", a5, b5}, 2, "usage: quorvsum-run"},
    {"trace as UTF-8", {"--encoding", "utf-8", a5, b5}, 0, ""},
    {"unknown encoding", {"--encoding=latin2", a5, b5}, 2, "usage: quorvsum-run"},
    {"missing plug-in", {"--plugin", "no-such-dir/quorvsum.so", a5, b5}, 2, "no-such-dir"},
    {"module without mexFunction", {"--plugin", QV_HOST_LIBRARY, a5, b5}, 2, "mexFunction"},
};

void PrintTo(const status_case &c, std::ostream *os) { *os << c.name; }

// WithParamInterface adds the parameter to the runner fixture. TestWithParam would not do, as it
// brings in a second ::testing::Test base.
class runner_status : public runner, public ::testing::WithParamInterface<status_case> {};

TEST_P(runner_status, ExitsWithItsStatus) {
  const status_case &c = GetParam();
  outcome o = run(c.args);
  EXPECT_EQ(o.status, c.status) << o.err;
  // Tests the first character: an empty string means that stderr must be empty, not that any text
  // will do.
  if (*c.stderr_has) {
    EXPECT_NE(o.err.find(c.stderr_has), std::string::npos) << o.err;
  } else {
    EXPECT_EQ(o.err, "");
  }
  // With no call made there is nothing to trace or display, so stdout has to stay empty.
  if (c.status == 2) {
    EXPECT_EQ(o.out, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Runner, runner_status, ::testing::ValuesIn(status_cases));

TEST_F(runner, CallErrorIsTheMessageAloneAndNoOutputFile) {
  // The temporary stream is closed at the end of this statement, so the old file is complete on
  // disk before the program starts.
  std::ofstream(file("out.hex")) << "stale\n";
  outcome o = run({"--nargout", "3", "--hex-out", file("out.hex").string(), a5, b5});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err, outputs_message);
  EXPECT_EQ(o.out, "");
  // The file from before must be gone too, so that a failed call cannot leave an old result to be
  // taken for a new one.
  EXPECT_FALSE(fs::exists(file("out.hex")));
}

// The numbers are kept as text because they go straight onto the command line.
struct hex_out_case {
  const char *nargout;
  const char *display_level;
  std::string lines;
  // Whether the plug-in writes a trace, which is then the only thing on stdout.
  bool traced;
};

// The display level turns the trace on when outputs are asked for. With --nargout 0 the trace
// appears even at level 0, and the file still gets one line, for output 1.
const hex_out_case hex_out_cases[] = {
    {"1", "0", sum_line, false},
    {"1", "1", sum_line, true},
    {"2", "0", sum_line + count_line, false},
    {"2", "1", sum_line + count_line, true},
    {"0", "0", sum_line, true},  // no outputs asked for: the plug-in traces all
};

void PrintTo(const hex_out_case &c, std::ostream *os) {
  *os << "nargout " << c.nargout << ", display " << c.display_level;
}

class runner_hex_out : public runner, public ::testing::WithParamInterface<hex_out_case> {};

TEST_P(runner_hex_out, WritesOneLinePerOutputAndLeavesStdoutToTheTrace) {
  const hex_out_case &c = GetParam();
  std::string hex = file("out.hex").string();
  // The display level is the fifth input, so 22 and 5 have to be given before it.
  outcome o = run({"--nargout", c.nargout, "--hex-out", hex, a5, b5, "22", "5", c.display_level});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(contents(hex), c.lines);
  // The two sides are equal exactly when stdout has text and a trace is expected, or has none and
  // none is expected.
  EXPECT_EQ(o.out.empty(), !c.traced);
  EXPECT_EQ(o.out.find(" = "), std::string::npos);  // nothing displayed
  EXPECT_EQ(o.err, "");
}

INSTANTIATE_TEST_SUITE_P(Runner, runner_hex_out, ::testing::ValuesIn(hex_out_cases));

// --encoding utf-8 changes the trace's encoding and nothing else.
TEST_F(runner, Utf8TraceIsTheSameText) {
  // The last input, 3, is the display level, which makes the plug-in write the trace that is
  // compared.
  const std::vector<std::string> call = {"[1.5 0.25 0 0 0]", "[0.75 -0.5 0 0 0]", "22", "5", "3"};
  std::vector<std::string> utf8 = {"--encoding", "utf-8"};
  utf8.insert(utf8.end(), call.begin(), call.end());
  // Both runs use the same output files, one after the other; each outcome holds its own copy.
  const outcome bytes = run(call), text = run(utf8);
  ASSERT_EQ(bytes.status, 0) << bytes.err;
  ASSERT_EQ(text.status, 0) << text.err;
  // The literal is split after \xe1 because a hexadecimal escape takes in every hex digit that
  // follows, and the "ad" of "adva" would become part of it. The letter t is no hex digit, so the
  // second \xe1 needs no split.
  EXPECT_NE(bytes.out.find("hozz\xe1" "adva az \xe1tvitelt"), std::string::npos);
  // Converting the default output from code page 1250 must give the UTF-8 run's output byte for
  // byte.
  EXPECT_EQ(text.out, host::utf8_from_cp1250(bytes.out));
}

TEST_F(runner, DisplaysTheOutputsAsOctave) {
  // Everything after the name, so that the same text serves for r and for ans.
  const std::string r =
      " =\n\n Columns 1 through 8:\n\n"
      "   2.2500   0.2500        0        0        0        0        0        0\n\n"
      " Columns 9 and 10:\n\n        0        0\n\n";
  outcome two = run({"--nargout", "2", a5, b5});
  ASSERT_EQ(two.status, 0) << two.err;
  // The comparison is exact, so it also shows that no trace is written when outputs are asked for
  // and no display level is given.
  EXPECT_EQ(two.out, "r" + r + "n = 10\n");

  // With no outputs asked for, the trace comes first and output 1 is ans.
  outcome none = run({"--nargout", "0", a5, b5});
  ASSERT_EQ(none.status, 0) << none.err;
  std::string ans = "ans" + r;
  // Guards the subtraction below, which is unsigned and would wrap if the output were shorter.
  // Being strictly greater also requires some trace before the display.
  ASSERT_GT(none.out.size(), ans.size());
  EXPECT_EQ(none.out.substr(none.out.size() - ans.size()), ans);
}

// A NaN segment is where the variants' normalizers differ, so their traces
// tell the modules apart. The variants of the other word size are built in
// a tree of their own, and --variant reaches them through its runner.
TEST_F(runner, EachVariantLoadsItsOwnPlugin) {
  const std::vector<std::string> inputs = {"[1 NaN -0.5]", "[0.25 0 0]", "22", "3", "1"};
  // A set, so equal traces count once.
  std::set<std::string> traces;
  // Takes the options by value because the inputs are appended to them.
  auto with_inputs = [&](std::vector<std::string> options) {
    options.insert(options.end(), inputs.begin(), inputs.end());
    return run(options);
  };
  std::map<std::string, std::string> files = plugin_files();
  ASSERT_FALSE(files.empty());
  for (const auto &[variant, path] : files) {
    // The same plug-in reached in two ways, by its variant's name and by its path, must print the
    // same.
    outcome chosen = with_inputs({"--variant", variant}), loaded = with_inputs({"--plugin", path});
    ASSERT_EQ(chosen.status, 0) << variant << ": " << chosen.err;
    EXPECT_EQ(chosen.out, loaded.out) << variant;
  }
  // QV_ALL_VARIANTS is a list of names separated by commas. It is used beside the list of files
  // because it also names variants that have no plug-in file in this build.
  std::istringstream all(QV_ALL_VARIANTS);
  for (std::string variant; std::getline(all, variant, ',');) {
    outcome chosen = with_inputs({"--variant", variant});
    ASSERT_EQ(chosen.status, 0) << variant << ": " << chosen.err;
    traces.insert(chosen.out);
  }
  EXPECT_GE(traces.size(), 3u);  // the two dll builds print alike
  // With no option the program uses mexw32.
  EXPECT_EQ(with_inputs({}).out, with_inputs({"--variant", "mexw32"}).out);
}

// ---- the other functions, and calls inside the inputs

struct function_case {
  const char *name;
  std::vector<std::string> args;
  int status;
  // The whole of stdout, compared exactly.
  const char *out;
  // The whole of stderr, or nullptr where it only has to contain the program's usage text.
  const char *err;
};

const char q2s_usage[] =
    "Usage: s = quorv2str(q, mant_length) or s = quorv2str(q, mant_length, digits)\n";
// One argument holding calls within a call. The inputs are cut to binary segments, so the sum
// falls just short of 0.3: rounded to 30 digits it prints as 3.000...e-01, while its exact value
// starts with 0.29.
const char point_one_sum[] = "quorvsum(str2quorv('0.1', 22, 5), str2quorv('0.2', 22, 5))";

// 1.515625 = 1.100001 in binary: at L = 4, N = 2 it is [12 2] * 2^-3.
const function_case function_cases[] = {
    {"exact value", {"--function", "quorv2str", "[1.5 0.25]", "4"}, 0, "s = 1.515625\n", ""},
    {"exact integer", {"--function=quorv2str", "[-3 0]", "22"}, 0, "s = -3\n", ""},
    {"digits", {"--function", "quorv2str", "[1.5 0.25]", "4", "7"}, 0, "s = 1.515625e+00\n", ""},
    {"zero to digits", {"--function", "quorv2str", "[0 0]", "22", "4"}, 0, "s = 0.000e+00\n", ""},
    {"infinities of both signs", {"--function", "quorv2str", "[Inf -Inf]", "22"}, 0, "s = NaN\n", ""},
    {"no output asked for", {"--function", "quorv2str", "--nargout", "0", "[1.5 0.25]", "4"}, 0,
     "ans = 1.515625\n", ""},
    {"parsed", {"--function", "str2quorv", "'1.515625'", "4", "2"}, 0,
     "q =\n\n   1.5000   0.2500\n\n", ""},
    {"parsed negative", {"--function", "str2quorv", "' -3 '", "22", "2"}, 0, "q =\n\n  -3   0\n\n", ""},
    {"a call in an input", {"--function", "quorv2str", "str2quorv('1.515625', 4, 2)", "4"}, 0,
     "s = 1.515625\n", ""},
    {"calls in calls", {"--function", "quorv2str", point_one_sum, "22", "30"}, 0,
     "s = 3.00000000000000000000000000000e-01\n", ""},
    {"a call in quorvsum's input", {"str2quorv('1.515625', 4, 2)", "[0.25 0]", "4", "2"}, 0,
     "r =\n\n   1.7500   0.2500        0        0\n\n", ""},
    {"the function's error", {"--function", "quorv2str", "[1.5 0.25]"}, 1, "", q2s_usage},
    {"more outputs than one", {"--function", "quorv2str", "--nargout", "2", "[1.5 0.25]", "4"}, 1, "",
     q2s_usage},
    {"an error in an input's call",
     {"--function", "quorv2str", "quorvsum(str2quorv('0.1x', 22, 5), [1 0 0 0 0])", "22"}, 1, "",
     "'0.1x' is not a decimal number\n"},
    {"a call read, not made", {"--check-literals", "str2quorv('0.1x', 22, 5)"}, 0, "", ""},
    {"a bad literal in a call", {"--check-literals", "str2quorv('0.1', 22, 5"}, 2, "", nullptr},
    {"ranges, ones, signs and products read", {"--check-literals", "1:5", "[0 1:3 5]", "[1:3]*0.5",
                                                 "2*ones(1,5)", "-[1 2]", "[1 2 3]/4"}, 0, "", ""},
    {"a range that would be rounded", {"--check-literals", "0:0.1:1"}, 2, "", nullptr},
    {"operands of ranges and products", {"[3 2]/4", "-[1:2]*0.125", "4", "2"}, 0,
     "r =\n\n   0.6250   0.2500        0        0\n\n", ""},
    {"unknown function", {"--function", "quorvprod", "1"}, 2, "", nullptr},
    // the arithmetic functions: a number a row, shown as R, and C of quorvcmp
    {"an arithmetic result", {"--function", "quorvadd", "[1 0.5; 3 0]", "[2 0.25]", "22", "3"}, 0,
     "R =\n\n   3.0000   0.7500        0\n   5.0000   0.2500        0\n\n", ""},
    {"a comparison", {"--function", "quorvcmp", "[1;2;NaN]", "2", "22", "'column'"}, 0,
     "C =\n\n    -1\n     0\n   NaN\n\n", ""},
    {"an arithmetic call in an input", {"--function", "quorv2str", "quorvdiv(1, 3, 22, 5)", "22", "30"},
     0, "s = 3.33333333333333333333333333333e-01\n", ""},
    {"rows of a matrix", {"--function", "quorv2str", "[1.5 0.25; -3 0]", "4"}, 0,
     "s =\n{\n  [1,1] = 1.515625\n  [2,1] = -3\n}\n\n", ""},
    {"a cell of texts", {"--function", "str2quorv", "{'1.515625'; '-3'}", "4", "2"}, 0,
     "q =\n\n   1.5000   0.2500\n  -3.0000        0\n\n", ""},
    {"a cell out of a call in an input",
     {"--function", "str2quorv", "quorv2str([1.5 0.25; -3 0], 4)", "4", "2"}, 0,
     "q =\n\n   1.5000   0.2500\n  -3.0000        0\n\n", ""},
    {"a cell's element refused", {"--function", "str2quorv", "{'1', 2}", "4", "2"}, 1, "",
     "C{2} must be a char row vector\n"},
    {"cells read", {"--check-literals", "{'0.1', '1e-30'; 'a', {}}", "cell(0,1)", "{}"}, 0, "", ""},
    {"rows of a cell that differ", {"--check-literals", "{'0.1', '1e-30'; 'a'}"}, 2, "", nullptr},
};

void PrintTo(const function_case &c, std::ostream *os) { *os << c.name; }

class runner_function : public runner, public ::testing::WithParamInterface<function_case> {};

TEST_P(runner_function, PrintsWhatTheFunctionGives) {
  const function_case &c = GetParam();
  // The variant comes first and the case's own arguments follow, so the expected values are those
  // of one fixed build.
  std::vector<std::string> args = {"--variant", "mexw64"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  outcome o = run(args);
  EXPECT_EQ(o.status, c.status) << o.err;
  EXPECT_EQ(o.out, c.out);
  // A null pointer asks for the usage text somewhere in stderr, as the exact wording before it is
  // not part of the case.
  if (c.err) {
    EXPECT_EQ(o.err, c.err);
  } else {
    EXPECT_NE(o.err.find("usage: quorvsum-run"), std::string::npos) << o.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Runner, runner_function, ::testing::ValuesIn(function_cases));

TEST_F(runner, AnErrorInAnInputsCallLeavesNoOutputFile) {
  std::ofstream(file("out.hex")) << "stale\n";
  // The empty text fails in the inner call, before quorv2str has an input to work on. The old
  // output file must be removed even then.
  outcome o = run({"--function", "quorv2str", "--hex-out", file("out.hex").string(),
                   "str2quorv('', 22, 5)", "22"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err, "'' is not a decimal number\n");
  EXPECT_FALSE(fs::exists(file("out.hex")));
}

// The decimal functions read and give the same in every build; each build's
// own plug-ins are found by --variant, and by --plugin beside the file.
TEST_F(runner, EachVariantCallsItsOwnDecimalPlugins) {
  // Without a digit count quorv2str writes the exact value, so a difference in any bit of the sum
  // would change the text.
  const std::vector<std::string> call = {"--function", "quorv2str", point_one_sum, "22"};
  auto with_call = [&](std::vector<std::string> options) {
    options.insert(options.end(), call.begin(), call.end());
    return run(options);
  };
  // One build serves as the reference for all the others.
  const outcome expected = with_call({"--variant", "mexw64"});
  ASSERT_EQ(expected.status, 0) << expected.err;
  // compare looks at the first 8 characters only, the length of "s = 0.29", and returns 0 when
  // they match.
  EXPECT_EQ(expected.out.compare(0, 8, "s = 0.29"), 0) << expected.out;
  std::istringstream all(QV_ALL_VARIANTS);
  for (std::string variant; std::getline(all, variant, ',');) {
    outcome chosen = with_call({"--variant", variant});
    EXPECT_EQ(chosen.status, 0) << variant << ": " << chosen.err;
    EXPECT_EQ(chosen.out, expected.out) << variant;
  }
  for (const auto &[variant, quorvsum_file] : plugin_files()) {
    // plugin_files gives the path of each quorvsum plug-in; function_file turns it into that of
    // quorv2str in the same directory.
    outcome loaded = with_call({"--plugin", tools::function_file(quorvsum_file, "quorv2str")});
    EXPECT_EQ(loaded.status, 0) << variant << ": " << loaded.err;
    EXPECT_EQ(loaded.out, expected.out) << variant;
  }
}

TEST_F(runner, QuorvsumIsTheDefaultFunction) {
  const outcome plain = run({"--nargout", "2", a5, b5});
  // Naming quorvsum explicitly must change nothing, in either output.
  const outcome named = run({"--function", "quorvsum", "--nargout", "2", a5, b5});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(named.out, plain.out);
  EXPECT_EQ(named.err, "");
}

// A plug-in's path, another function's name, and the path expected for that function.
struct file_case {
  const char *file, *function, *beside;
};

TEST(PluginFiles, AnotherFunctionIsTheFileWithItsStem) {
  const file_case cases[] = {
      {"bin/../plugins/mexw64/quorvsum.so", "quorv2str", "bin/../plugins/mexw64/quorv2str.so"},
      {"out/win32/plugins/mexw32/quorvsum.mexw32", "str2quorv", "out/win32/plugins/mexw32/str2quorv.mexw32"},
      {"quorvsum.dll", "quorv2str", "quorv2str.dll"},
      {"C:\\deliverables\\x64\\quorvsum.mexw64", "quorv2str", "C:\\deliverables\\x64\\quorv2str.mexw64"},
      {"a.b/quorvsum", "str2quorv", "a.b/str2quorv"},
      {"a.b/quorvsum.debug.so", "str2quorv", "a.b/str2quorv.debug.so"},
  };
  for (const file_case &c : cases) EXPECT_EQ(tools::function_file(c.file, c.function), c.beside) << c.file;
#ifndef _WIN32
  // The path is put together as text, with "bin/.." left unresolved, and the platform decides the
  // extension. Without a function name it is the path of quorvsum.
  EXPECT_EQ(tools::variant_plugin_file("bin", "mexw64", "str2quorv"), "bin/../plugins/mexw64/str2quorv.so");
  EXPECT_EQ(tools::variant_plugin_file("bin", "mexw64"), "bin/../plugins/mexw64/quorvsum.so");
#else
  EXPECT_EQ(tools::variant_plugin_file("bin", "mexw32", "str2quorv"), "bin/../plugins/mexw32/str2quorv.mexw32");
#endif
}

}  // namespace

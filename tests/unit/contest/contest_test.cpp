// The contest layer's pure functions: the points rule's numbers and the hints that stand
// beside a failure.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "contest/check_codes.h"
#include "contest/failure_hints.h"
#include "contest/points_rule.h"
#include "platform/byte_source.h"

namespace pelvano::test {
namespace {

using contest::BlockPlace;
using contest::failureHints;

// The expected values show the rule: the ratio is the first spread over the second, capped at 1,
// so 4 against 28 gives 1/7 and 9 against 3 gives a full 1; 0 against 0 also counts as full, while
// 0 against 5 gives nothing.
TEST(PointsRule, ReadsAPlainDecimalNumberUpToAMillionAndWritesEveryDigit) {
  // An empty optional means the text is refused. Only plain digits with an optional fraction that
  // has digits on both sides of the point are accepted, greater than 0 and at most a million;
  // signs, exponents, hex, blanks and inf or nan are refused.
  const std::vector<std::pair<std::string, std::optional<double>>> cases = {
      {"2", 2},    {"3.5", 3.5}, {"1000000", 1e6},    {"0.001", 0.001}, {"1e6", {}}, {"0x10", {}},
      {"-1", {}},  {"0", {}},    {"1000000.001", {}}, {"", {}},         {"1.", {}},  {".5", {}},
      {"inf", {}}, {"nan", {}},  {"1 ", {}},          {"+2", {}},
  };
  for (const auto& [text, value] : cases)
    EXPECT_EQ(contest::parsePointsPerCase(text), value) << text;
  // Every digit of the whole part, however many: 2 to the 160th.
  EXPECT_EQ(contest::formatPoints(std::ldexp(1.0, 160)),
            "1461501637330902918203684832716283019655932542976.000");
  // 1e6 times 0.142857142857 is 142857.142857, so the output is rounded to three decimals.
  EXPECT_EQ(contest::formatPoints(1e6 * 0.142857142857), "142857.143");
  EXPECT_EQ(contest::pointsRatio(0, 0), 1);
  EXPECT_EQ(contest::pointsRatio(0, 5), 0);
  EXPECT_EQ(contest::pointsRatio(4, 28), 1.0 / 7);
  EXPECT_EQ(contest::pointsRatio(9, 3), 1);
}

// The outcome of judging `submission` against a task of one 2x2 case with d = 2.
struct Judged {
  Evaluation evaluation;
  std::optional<BlockPlace> place;
};
// The task is read anew on each call, so every submission is judged from a fresh state.
Judged judge(const std::string& submission) {
  MemoryByteSource taskSource("Tolvarustepnik\n1\n\n1 2 2 2\n5 1\n5 1\n");
  const TaskReading reading = readTask(taskSource);
  MemoryByteSource source(submission);
  // The watcher records which block the evaluation was in when it stopped, so the hints can name
  // the block and its lines.
  contest::BlockPlaceWatcher watcher;
  Judged judged{evaluateSubmission(reading.task, source, &watcher), {}};
  // The place is taken only after evaluateSubmission returns, so it reflects where the reading
  // ended.
  judged.place = watcher.place();
  return judged;
}

TEST(FailureHints, NameTheBlockTheByteAndLineOne) {
  const std::string head = "123456\nTolvarustepnik\n";
  struct Case {
    std::string submission;
    std::vector<std::string> hints;  // in English
  };
  // An empty list is expected when nothing can be pointed at, as for a passing block or a block
  // naming case 2 of this one-case task.
  const std::vector<Case> cases = {
      {head + "1\n1 1\n2 2\n", {}},
      {"\xEF\xBB\xBF"
       "123456\nTolvarustepnik\n",
       {"Line 1 starts with a byte order mark (BOM, the bytes 239 187 191), which some editors "
        "write before the text: save the file without it (as UTF-8 without BOM, or as ASCII)."}},
      {"123456 \nTolvarustepnik\n",
       {"Line 1 holds 7 bytes: 1, 2, 3, 4, 5, 6, a blank (32). The contestant number is exactly "
        "6 bytes, starting with a number."}},
      {"12\t\n",
       {"Line 1 holds 3 bytes: 1, 2, a tab (9). The contestant number is exactly 6 "
        "bytes, starting with a number."}},
      {head + "\n1\n1 1\n2 o\n",
       {"Block 1 answers case 1: lines 4 to 6.",
        "Line 6, column 3 holds \"o\" (111), which is neither a digit nor white space."}},
      {head + "1\n1 1\n2 2\n1\n1\x01 1\n",
       {"Block 2 answers case 1: lines 6 to 8.",
        "Line 7, column 2 holds the byte 1, which is neither a digit nor white space."}},
      {head + "1\r\n1 1\r\n1 1\r\n", {"Block 1 answers case 1: lines 3 to 5."}},
      {head + "1\n1 1\n", {"Block 1 answers case 1: lines 3 to 5."}},
      {head + "2\n", {}},
      {"123456\nTolvarustepnik \n",
       {"Line 2, column 15 holds a blank (32), where \"Tolvarustepnik\" has ended."}},
      {"123456\ntolvarustepnik\n",
       {"Line 2, column 1 holds \"t\" (116), where \"Tolvarustepnik\" has \"T\"."}},
      {"123456\nTolvar\n", {"Line 2 ends at column 7, where \"Tolvarustepnik\" goes on."}},
  };
  for (const Case& c : cases) {
    const Judged judged = judge(c.submission);
    std::vector<std::string> english;
    for (const contest::Hint& hint : failureHints(judged.evaluation.outcome, judged.place)) {
      english.push_back(hint.english);
      // Only the English hints are compared; each Slovene text must merely be present.
      EXPECT_FALSE(hint.slovene.empty());
    }
    EXPECT_EQ(english, c.hints) << c.submission;
  }
}

// The codes of every place that lists them, each read as that place writes them.
std::string sourceText(const std::string& file) {
  // A file that cannot be opened reads as empty text, so the set comparisons below fail instead of
  // throwing.
  std::ifstream stream(std::string(PELVANO_SOURCE_DIR) + "/" + file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// The first group of every match of `pattern` in `file`.
std::set<std::string> matchesIn(const std::string& file, const std::string& pattern) {
  const std::string text = sourceText(file);
  std::set<std::string> found;
  const std::regex expression(pattern);
  // Each match's first group goes into a set, so a name or number listed twice counts once.
  for (auto match = std::sregex_iterator(text.begin(), text.end(), expression);
       match != std::sregex_iterator(); ++match) {
    found.insert((*match)[1].str());
  }
  return found;
}

std::set<int> codesIn(const std::string& file, const std::string& pattern) {
  std::set<int> codes;
  for (const std::string& code : matchesIn(file, pattern))
    codes.insert(std::stoi(code));
  return codes;
}

// The codes are named once, in the task's vocabulary; the readers and the scorer raise every
// one of them by name, and every list a person reads holds the same numbers.
TEST(CheckCodes, EveryListHoldsTheCodesTheChecksRaise) {
  const std::set<std::string> named = matchesIn("src/task/check_codes.h", R"((k\w+) = \d+;)");
  // If two names shared a number, this set would be smaller than the set of names, which is what
  // the next check catches.
  const std::set<int> numbers = codesIn("src/task/check_codes.h", R"(k\w+ = (\d+);)");
  // A fixed count, so adding or removing a code requires updating this number too.
  EXPECT_EQ(named.size(), 33u);
  EXPECT_EQ(numbers.size(), named.size()) << "a number named twice";
  std::set<std::string> raised;
  for (const char* source :
       {"src/readers/task_file.cpp", "src/readers/submission_file.cpp", "src/scoring/score.cpp"}) {
    // A code counts as raised when any of the three sources spells it as code::kName.
    const std::set<std::string> names = matchesIn(source, R"(code::(k\w+))");
    raised.insert(names.begin(), names.end());
  }
  EXPECT_EQ(raised, named) << "a code no check raises";
  std::set<int> explained;
  for (const contest::CheckCode& code : contest::checkCodes()) {
    // insert returns false for a number already seen, which flags a code explained twice.
    EXPECT_TRUE(explained.insert(code.code).second) << code.code;
    EXPECT_FALSE(code.english.empty() || code.slovene.empty()) << code.code;
  }
  EXPECT_EQ(explained, numbers) << "contest/check_codes.cpp";
  // README rows look like "| 141 | submission |", each starting on a line of its own.
  EXPECT_EQ(codesIn("README.md", R"(\n\| (\d+) \| (?:task|submission) \|)"), numbers)
      << "README.md";
  // The man page sets each code as a bold macro line holding only two or three digits.
  EXPECT_EQ(codesIn("man/Pelvano.1", R"(\n\.B (\d{2,3})\n)"), numbers) << "man/Pelvano.1";
}

}  // namespace
}  // namespace pelvano::test

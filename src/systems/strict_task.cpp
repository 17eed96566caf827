#include "systems/strict_task.h"

#include <optional>

#include "contest/byte_names.h"
#include "contest/file_lines.h"
#include "task/byte_kind.h"
#include "task/limits.h"

namespace pelvano::systems {
namespace {

// How a byte that has no place in the strict form is named.
std::string byteName(std::string_view at) {
  return contest::nameOfByte(at).english;
}

// The file's lines one at a time, each checked as the strict form wants it.
class StrictLines {
 public:
  explicit StrictLines(std::string_view bytes) : rest_(bytes) {}

  // The fault of the file, once one is found.
  const std::string& fault() const { return fault_; }

  // The next line is exactly `text`: `what` names the line ("the task name"). A line that
  // holds it and more names the first byte after it.
  void expectText(std::string_view text, const char* what) {
    const auto line = next();
    if (!line || *line == text) return;
    if (line->starts_with(text)) {
      failAt(text.size(), byteName(line->substr(text.size())) + " after " + what);
    } else {
      fail("not " + std::string(what));
    }
  }

  // The next line holds `count` numbers, one blank between each two, and nothing else.
  void expectNumbers(std::size_t count, const char* what) {
    const auto line = next();
    if (!line) return;
    std::size_t numbers = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line->size() && fault_.empty(); ++i) {
      if (i < line->size() && isDigit((*line)[i])) continue;
      if (i < line->size() && (*line)[i] != ' ') {
        failAt(i, byteName(line->substr(i)) + " is not a digit, a blank or a line feed");
      } else if (i == start) {
        if (i == 0) {
          failAt(i, "the line starts with a blank");
        } else if (i == line->size()) {
          failAt(i - 1, "a blank ends the line");
        } else {
          failAt(i, "two blanks in a row");
        }
      } else if ((*line)[start] == '0' && i - start > 1) {
        failAt(start, "a leading zero in \"" + std::string(line->substr(start, i - start)) + "\"");
      } else if (++numbers > count) {
        failAt(start, "more than " + std::to_string(count) + " " + what);
      }
      start = i + 1;
    }
    if (fault_.empty() && numbers < count) fail("fewer than " + std::to_string(count) + " " + what);
  }

  // Nothing follows the last line read.
  void expectEnd() {
    if (fault_.empty() && !rest_.empty()) {
      ++line_;
      fail("bytes after the last case");
    }
  }

 private:
  std::optional<std::string_view> next() {
    if (!fault_.empty()) return std::nullopt;
    ++line_;
    const std::optional<contest::SplitLine> line = contest::splitLine(rest_);
    if (!line || !line->endsInLineFeed) {
      fail("no line feed at its end");
      return std::nullopt;
    }
    return line->text;
  }

  void fail(const std::string& what) { fault_ = "line " + std::to_string(line_) + ": " + what; }
  void failAt(std::size_t column, const std::string& what) {
    fault_ =
        "line " + std::to_string(line_) + ", column " + std::to_string(column + 1) + ": " + what;
  }

  std::string_view rest_;
  std::size_t line_ = 0;
  std::string fault_;
};

}  // namespace

std::string strictFormFault(std::string_view bytes, const Task& task) {
  StrictLines lines(bytes);
  lines.expectText(kTaskName, "the task name");
  lines.expectNumbers(1, "number (the count of cases)");
  for (const TestCase& testCase : task.cases) {
    lines.expectText("", "the empty line before a case");
    lines.expectNumbers(4, "numbers (case, w, h, d)");
    for (std::int32_t row = 0; row < testCase.h; ++row)
      lines.expectNumbers(static_cast<std::size_t>(testCase.w), "populations");
  }
  lines.expectEnd();
  return lines.fault();
}

}  // namespace pelvano::systems

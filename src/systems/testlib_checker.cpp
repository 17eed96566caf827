/*
 * Runs the judging as a testlib checker. readWords parses the command line, checkAgainstJury
 * judges, and runTestlibChecker maps the result to a verdict: an unreadable output is a
 * presentation error, a jury failure FAIL, a rejected output a wrong answer, and a passed one
 * points. finishAsTestlib writes that verdict as the library does. Without a result file it writes
 * the verdict's word and the message on `err`; with one it writes the message, or its XML form
 * under -appes, to that file. The exit status is the verdict's own value.
 */
#include "systems/testlib_checker.h"

#include <cstdio>
#include <sstream>
#include <string_view>

#include "contest/bounded_text.h"
#include "judge/output_run.h"
#include "platform/paths.h"
#include "systems/jury_check.h"

namespace pelvano::systems {
using judge::writeFileOrTell;
namespace {

// The library cuts a longer message to this many bytes, a warning first.
constexpr std::size_t kMaxMessageLength = 32000;

// How the library names a verdict: before its message on standard error, and as the XML
// result's outcome.
struct VerdictWords {
  TestlibVerdict verdict;
  std::string_view shown;
  std::string_view outcome;
};
constexpr VerdictWords kVerdictWords[] = {
    {TestlibVerdict::kAccepted, "ok ", "accepted"},
    {TestlibVerdict::kWrongAnswer, "wrong answer ", "wrong-answer"},
    {TestlibVerdict::kPresentationError, "wrong output format ", "presentation-error"},
    {TestlibVerdict::kFail, "FAIL ", "fail"},
    {TestlibVerdict::kPoints, "points ", "points"},
};

const VerdictWords& wordsOf(TestlibVerdict verdict) {
  for (const VerdictWords& words : kVerdictWords) {
    if (words.verdict == verdict) return words;
  }
  // A verdict missing from the table falls back to the FAIL entry, which sits at index 3, so the
  // table's order matters here.
  return kVerdictWords[3];  // fail
}

// The library's message as it shows it: blanks, tabs, CRs and LFs trimmed at both ends; a
// message longer than the limit cut with a warning; its bracket bytes 11 and 17, when there
// is exactly one of each and in that order, shown as ( and ).
std::string shownMessage(const std::string& message) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t first = 0;
  std::size_t last = message.size();
  while (first < last && blank(message[first]))
    ++first;
  while (last > first && blank(message[last - 1]))
    --last;
  std::string shown = message.substr(first, last - first);
  if (shown.size() > kMaxMessageLength) {
    const std::string warning = "message length exceeds " + std::to_string(kMaxMessageLength) +
                                ", the message is truncated: ";
    // The warning takes its own length from the message's share, so the whole stays at
    // kMaxMessageLength bytes.
    shown = warning + shown.substr(0, kMaxMessageLength - warning.size());
  }
  // Byte 11 is '\x0b' and byte 17 is '\x11'. Two of either kind, or a close before the open, leave
  // both bytes as they are.
  const std::size_t open = shown.find('\x0b');
  const std::size_t close = shown.find('\x11');
  if (open != std::string::npos && close != std::string::npos && open < close &&
      shown.find('\x0b', open + 1) == std::string::npos &&
      shown.find('\x11', close + 1) == std::string::npos) {
    shown[open] = '(';
    shown[close] = ')';
  }
  return shown;
}

// Points as the library writes them: ten decimals, trailing zeros dropped but one.
std::string testlibPoints(double points) {
  char text[64];
  // 0.5 prints as 0.5000000000 and is trimmed to 0.5. 3 prints as 3.0000000000, is trimmed to "3."
  // and gets its zero back as 3.0.
  std::snprintf(text, sizeof text, "%.10f", points);
  std::string value = text;
  while (value.ends_with('0'))
    value.pop_back();
  if (value.ends_with('.')) value += '0';
  return value;
}

std::string xmlResult(TestlibVerdict verdict, const std::string& shown,
                      std::optional<double> points) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"";
  xml += wordsOf(verdict).outcome;
  // The points attribute appears only with the points verdict, so `points` must hold a value
  // whenever the verdict is kPoints.
  xml += verdict == TestlibVerdict::kPoints ? "\" points = \"" + testlibPoints(*points) + "\">"
                                            : std::string("\">");
  for (const char c : shown) {
    switch (c) {
      case '&':
        xml += "&amp;";
        break;
      case '<':
        xml += "&lt;";
        break;
      case '>':
        xml += "&gt;";
        break;
      case '"':
        xml += "&quot;";
        break;
      default:
        // Control bytes 0 to 31 become dots. Where char is signed, bytes above 127 are negative
        // and pass unchanged.
        xml += c >= 0 && c <= 31 ? '.' : c;
    }
  }
  return xml + "</result>\n";
}

struct Words {
  std::optional<double> pointsPerCase;
  std::vector<std::string> files;  // INPUT OUTPUT ANSWER [RESULT_FILE]
  bool appes = false;
};

std::optional<Words> readWords(const std::vector<std::string>& words, std::string& error) {
  Words read;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const bool inline_ = word.starts_with("--points=");
    if (word == "--points" || inline_) {
      // "--points=X" takes what follows its 9-byte prefix. A bare "--points" takes the next word,
      // or an empty value when it is the last word.
      const std::string value = inline_ ? word.substr(9) : i + 1 < words.size() ? words[++i] : "";
      // A repeated --points keeps this error even though the value is still parsed, since the
      // later message is set only while `error` is empty.
      if (read.pointsPerCase) error = "--points is given more than once";
      read.pointsPerCase = contest::parsePointsPerCase(value);
      if (!read.pointsPerCase && error.empty()) {
        error = "--points needs a plain decimal number above 0 and at most 1000000";
      }
    } else if (read.files.size() == 4 && (word == "-appes" || word == "-APPES")) {
      read.appes = true;
    } else if (read.files.size() < 4 && !read.appes) {
      read.files.push_back(word);
    } else {
      error = "unexpected \"" + word + "\"";
    }
    if (!error.empty()) break;
  }
  if (error.empty() && read.files.size() < 3) error = "INPUT, OUTPUT and ANSWER are needed";
  if (!error.empty()) {
    error =
        "Program must be run with the following arguments: [--points P] <input-file> "
        "<output-file> <answer-file> [<report-file> [<-appes>]]: " +
        error;
    return std::nullopt;
  }
  return read;
}

}  // namespace

int finishAsTestlib(TestlibVerdict verdict, const std::string& message,
                    std::optional<double> points, const std::string& resultFile, bool appes,
                    std::ostream& err) {
  const std::string shown = shownMessage(message);
  if (!resultFile.empty()) {
    // writeFileOrTell's own message goes to this stream and is dropped, so only the library's
    // wording reaches `err`.
    std::ostringstream ignored;
    if (!writeFileOrTell(pathOf(resultFile), appes ? xmlResult(verdict, shown, points) : shown,
                         ignored)) {
      // The retry has no result file, so it writes to `err` and cannot come back here again.
      return finishAsTestlib(TestlibVerdict::kFail, "Can not write to the result file",
                             std::nullopt, "", false, err);
    }
    err << "\nSee file to check exit message\n";
  } else {
    err << wordsOf(verdict).shown << shown << "\n";
  }
  err.flush();
  return static_cast<int>(verdict);
}

int runTestlibChecker(const std::vector<std::string>& words, std::ostream& err) {
  std::string error;
  const std::optional<Words> read = readWords(words, error);
  if (!read) return finishAsTestlib(TestlibVerdict::kFail, error, std::nullopt, "", false, err);
  // A fourth file word is the result file. With none, the verdict goes to `err`.
  const std::string resultFile = read->files.size() == 4 ? read->files[3] : "";
  const auto finish = [&](TestlibVerdict verdict, const std::string& message,
                          std::optional<double> points = std::nullopt) {
    return finishAsTestlib(verdict, message, points, resultFile, read->appes, err);
  };

  // testlib passes input, output, answer, while checkAgainstJury takes input, answer, output,
  // hence the swapped indexes.
  const JuryCheck check = checkAgainstJury(read->files[0], read->files[2], read->files[1]);
  switch (check.kind) {
    case JuryCheck::Kind::kJuryError:
      return finish(TestlibVerdict::kFail, check.reason);
    case JuryCheck::Kind::kOutputUnreadable:
      return finish(TestlibVerdict::kPresentationError,
                    "Output file not found: \"" + read->files[1] + "\"");
    case JuryCheck::Kind::kJudged:
      break;
  }
  if (check.evaluation.outcome.kind != Outcome::Kind::kPassed) {
    return finish(TestlibVerdict::kWrongAnswer,
                  contest::boundedFirstLine(check.evaluation.outcome, contest::kQuoteLimit));
  }
  const double pointsPerCase =
      read->pointsPerCase.value_or(contest::defaultPointsPerCase(check.caseCount));
  // The small tolerance keeps a total that equals the limit from failing through rounding in the
  // product.
  if (pointsPerCase * static_cast<double>(check.caseCount) > contest::kMostPointsPerCase + 1e-8) {
    return finish(TestlibVerdict::kFail,
                  "--points " + contest::formatPoints(pointsPerCase) + " over " +
                      std::to_string(check.caseCount) +
                      " cases may pass 1000000, the most points a checker may give");
  }
  const double points = check.scored.points(pointsPerCase);
  // The points lead the message, written as they are in the XML result.
  return finish(TestlibVerdict::kPoints,
                testlibPoints(points) + " " + contest::caseSummary(check.scored, 500), points);
}

}  // namespace pelvano::systems

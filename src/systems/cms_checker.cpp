/*
 * Judges through checkAgainstJury and turns the result into the two lines CMS reads. runCmsChecker
 * maps the judging's kind and outcome to an outcome number on `out` and a message on `err`, and
 * passes every quoted text through printableAscii. A judging that failed writes nothing to `out`
 * and returns kCmsJudgeError. A rejected output scores 0, with the failure's first line as the
 * message.
 */
#include "systems/cms_checker.h"

#include <array>
#include <charconv>

#include "contest/bounded_text.h"
#include "systems/jury_check.h"

namespace pelvano::systems {
namespace {

// The outcome in the fewest digits that read back as the same number ("1", "0.5").
std::string outcomeText(double share) {
  std::array<char, 32> text{};
  // With no format given, to_chars writes the shortest text that reads back as the same double,
  // and 32 bytes hold any such text.
  const auto result = std::to_chars(text.data(), text.data() + text.size(), share);
  return std::string(text.data(), result.ptr);
}

}  // namespace

std::string printableAscii(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      shown += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7f) {
      shown += c;
    } else {
      shown += "\\x";
      // The high and low halves of the byte pick two hex digits: byte 0x1b is written as \x1b.
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    }
  }
  return shown;
}

int runCmsChecker(const std::string& inputPath, const std::string& correctPath,
                  const std::string& outputPath, std::ostream& out, std::ostream& err) {
  const JuryCheck check = checkAgainstJury(inputPath, correctPath, outputPath);
  if (check.kind != JuryCheck::Kind::kJudged) {
    err << "pelvano-judge: " << printableAscii(check.reason) << "\n";
    return kCmsJudgeError;
  }
  if (check.evaluation.outcome.kind != Outcome::Kind::kPassed) {
    out << "0\n";
    err << printableAscii(contest::boundedFirstLine(check.evaluation.outcome, contest::kQuoteLimit))
        << "\n";
  } else {
    const double share = check.scored.share();
    out << outcomeText(share) << "\n";
    err << (share == 1 ? "translate:success"
                       : printableAscii(contest::caseSummary(check.scored, 500)))
        << "\n";
  }
  out.flush();
  err.flush();
  // A stream left failed after the flush makes even a judged output a judge error, so a partly
  // written outcome is reported as a failed evaluation.
  return out && err ? kCmsJudged : kCmsJudgeError;
}

}  // namespace pelvano::systems

#include "contest/failure_hints.h"

#include "contest/byte_names.h"
#include "task/arrangement.h"
#include "task/check_codes.h"
#include "task/limits.h"

namespace pelvano::contest {
namespace {

// What line 1 holds, byte by byte, for a contestant number that fails.
Hint contestantLine(const FailurePlace& place) {
  const std::string_view start = place.bytes;
  // A leading byte order mark gets its own hint instead of the byte listing.
  if (start.starts_with(kByteOrderMark)) {
    return {
        "Line 1 starts with a byte order mark (BOM, the bytes 239 187 191), which some "
        "editors write before the text: save the file without it (as UTF-8 without BOM, or "
        "as ASCII).",
        "Prva vrstica se začne z oznako vrstnega reda bajtov (BOM, bajti 239 187 191), ki jo "
        "nekateri urejevalniki zapišejo pred besedilo: shranite datoteko brez nje (kot UTF-8 "
        "brez BOM ali kot ASCII)."};
  }
  const std::string length = std::to_string(place.lineLength);
  Hint hint{"Line 1 holds " + length + " bytes", "Prva vrstica ima " + length + " bajtov"};
  const std::size_t shown = std::min<std::size_t>(start.size(), 7);
  for (std::size_t i = 0; i < shown; ++i) {
    const ByteName name = nameOfByte(start.substr(i));
    hint.english += (i == 0 ? ": " : ", ") + name.english;
    hint.slovene += (i == 0 ? ": " : ", ") + name.slovene;
  }
  // The ellipsis marks a line longer than the bytes named, for example a lineLength of 9 with
  // seven bytes named.
  if (place.lineLength > static_cast<std::int64_t>(shown)) {
    hint.english += ", ...";
    hint.slovene += ", ...";
  }
  hint.english += ". The contestant number is exactly 6 bytes, starting with a number.";
  hint.slovene += ". Številka tekmovalca ima natanko 6 bajtov in se začne s številom.";
  return hint;
}

// Where line 2 first differs from the task's name, and what stands there.
Hint taskNameLine(const FailurePlace& place) {
  // place.column counts from 1, so column - 1 indexes kTaskName. For example, column 3 is compared
  // with "l", the third byte of Tolvarustepnik, and a column past its 14 bytes reports that the
  // name has ended.
  const auto column = static_cast<std::size_t>(place.column - 1);
  const std::string at = std::to_string(place.column);
  if (place.bytes.empty()) {
    return {"Line 2 ends at column " + at + ", where \"" + std::string(kTaskName) + "\" goes on.",
            "Druga vrstica se konča v stolpcu " + at + ", kjer se \"" + std::string(kTaskName) +
                "\" nadaljuje."};
  }
  const ByteName name = nameOfByte(place.bytes);
  return {"Line 2, column " + at + " holds " + name.english + ", where \"" +
              std::string(kTaskName) + "\" " +
              (column < kTaskName.size() ? "has \"" + std::string(1, kTaskName[column]) + "\"."
                                         : "has ended."),
          "V 2. vrstici je v stolpcu " + at + " " + name.slovene + ", kjer ima \"" +
              std::string(kTaskName) + "\" " +
              (column < kTaskName.size() ? "\"" + std::string(1, kTaskName[column]) + "\"."
                                         : "že konec.")};
}

// The byte of a label row that is not a digit, where the reader found it.
Hint strayByte(const FailurePlace& place) {
  const ByteName name = nameOfByte(place.bytes);
  const std::string at = std::to_string(place.line);
  const std::string column = std::to_string(place.column);
  return {"Line " + at + ", column " + column + " holds " + name.english +
              ", which is neither a digit nor white space.",
          "V " + at + ". vrstici je v stolpcu " + column + " " + name.slovene +
              ", ki ni ne števka ne presledek."};
}

}  // namespace

std::vector<Hint> failureHints(const Outcome& outcome, const std::optional<BlockPlace>& place) {
  std::vector<Hint> hints;
  // Returns no hints unless the outcome shows a failure.
  if (!outcome.showsFailure()) return hints;
  const std::int32_t failed = outcome.failure.code;
  const FailurePlace& at = outcome.failure.place;
  if (failed == code::kNoContestantLine || failed == code::kContestantNotSixBytes ||
      failed == code::kContestantNotNumber)
    hints.push_back(contestantLine(at));
  if (failed == code::kWrongSubmissionTaskName) hints.push_back(taskNameLine(at));
  // The contestant-line and task-name hints need no block; the block and stray-byte hints come
  // only when a block place was recorded.
  if (!place) return hints;
  const std::string block = std::to_string(place->block);
  const std::string caseNumber = std::to_string(place->caseNumber);
  const std::string first = std::to_string(place->firstLine);
  const std::string last = std::to_string(place->firstLine + place->rows);
  hints.push_back(
      {"Block " + block + " answers case " + caseNumber + ": lines " + first + " to " + last + ".",
       "Blok " + block + " odgovarja na primer " + caseNumber + ": vrstice " + first + " do " +
           last + "."});
  // A stray-byte hint needs the byte itself, so it is left out when no bytes were recorded.
  if (failed == code::kLabelNotDigit && !at.bytes.empty()) hints.push_back(strayByte(at));
  return hints;
}

// Numbers blocks from 1 in the order they are read and keeps only the latest one's place, with
// rows taken from h.
void BlockPlaceWatcher::blockRead(Arrangement& arrangement) {
  current_ = BlockPlace{++blocks_, arrangement.caseNumber, arrangement.firstLine, arrangement.h};
}

// A block whose grid fails is counted and recorded in the same way, so the hints can name that
// block and its lines.
void BlockPlaceWatcher::gridFailed(Arrangement& arrangement) {
  current_ = BlockPlace{++blocks_, arrangement.caseNumber, arrangement.firstLine, arrangement.h};
}

}  // namespace pelvano::contest

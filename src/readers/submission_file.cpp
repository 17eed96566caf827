#include "readers/submission_file.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "readers/block_line.h"
#include "readers/grid_rows.h"
#include "readers/leading_integer.h"
#include "task/check_codes.h"
#include "task/limits.h"
#include "task/row_failure.h"

namespace pelvano {
namespace {

// A label row's checks (labels keep no total). The message names the line, except the
// overflow one, which names the grid row.
constexpr RowCheckCodes kLabelRowCodes{.tooFew = code::kTooFewLabels,
                                       .notDigit = code::kLabelNotDigit,
                                       .overflow = code::kLabelOverflow,
                                       .tooLarge = code::kLabelTooLarge,
                                       .total = 0,
                                       .tooMany = code::kTooManyLabels,
                                       .noRow = code::kNoLabelRow};

// Fails grid row `row`, which stands on line `line`, at `place` in it.
[[noreturn]] void failLabelRow(RowFailure failure, std::int32_t argument, std::int32_t row,
                               LineCounter line, FailurePlace place) {
  const std::int32_t code = codeOf(kLabelRowCodes, failure);
  place.line = line;
  if (failure == RowFailure::kNoRow) failCheck(code, rowFailureWords(failure, line), place);
  const std::string words =
      failure == RowFailure::kOverflow ? gridRowPlace(row) : "v " + decimal(line) + ". vrstici je ";
  failCheck(code, words + rowFailureWords(failure, argument), std::move(place));
}

}  // namespace

std::string SubmissionReader::readContestant() {
  // Only a line of exactly six bytes is looked at further, so no more is kept.
  const std::optional<std::size_t> length =
      file_.readLineHead(text_, static_cast<std::size_t>(kContestantLength) + 1);
  if (!length) failCheck(code::kNoContestantLine, "manjka stevilka tekmovalca", {1, 0, 0});
  // The line's place: its length and the bytes it starts with.
  const auto place = [&] {
    return FailurePlace{1, 1, static_cast<std::int64_t>(*length), text_.substr(0, kPlaceBytes)};
  };
  if (*length != static_cast<std::size_t>(kContestantLength)) {
    failCheck(code::kContestantNotSixBytes,
              "stevilka tekmovalca bi morala imeti " + decimal(kContestantLength) + " stevk",
              place());
  }
  if (!parseLeadingInteger(text_)) {
    FailurePlace at = place();
    failCheck(
        code::kContestantNotNumber,
        quotedAfter("v prvi vrstici bi morala biti stevilka tekmovalca, ne pa ", std::move(text_)),
        std::move(at));
  }
  return text_;
}

void SubmissionReader::readTaskName() {
  if (!file_.readLine(text_)) failCheck(code::kNoSubmissionTaskName, "manjka druga vrstica", {2});
  if (text_ != kTaskName) {
    FailurePlace place = placeWhereDiffers(2, text_, kTaskName);
    failCheck(
        code::kWrongSubmissionTaskName,
        quotedAfter("v drugi vrstici bi moral biti niz \"" + std::string(kTaskName) + "\", ne pa ",
                    std::move(text_)),
        std::move(place));
  }
}

std::optional<BlockStart> SubmissionReader::readAnyBlockStart() {
  BlockLine first = readAnyBlockLine(file_, text_);
  for (; first.kind == BlockLine::Kind::kEmpty; first = readBlockLine(file_, text_))
    ++nextLine_;
  if (first.kind == BlockLine::Kind::kEnd) return std::nullopt;
  if (first.kind == BlockLine::Kind::kNoNumber) {
    failCheck(code::kBadBlockLine,
              quotedAfter("v " + decimal(nextLine_) +
                              ". vrstici bi morala biti stevilka testnega primera, ne pa ",
                          std::move(text_)));
  }
  return startOfCase(first.number);
}

void SubmissionReader::failInvalidCaseNumber(LineCounter line, std::int32_t number) {
  failCheck(code::kUnknownCase, "v " + decimal(line) +
                                    ". vrstici se pojavlja neveljavna stevilka testnega " +
                                    "primera: " + decimal(number));
}

void SubmissionReader::readBlockGrid(const BlockStart& start, Arrangement& arrangement) {
  readArrangement(file_, nextLine_, start.caseNumber, *start.testCase, arrangement);
}

void readArrangement(LineSource& file, LineCounter& nextLine, std::int32_t number,
                     const TestCase& boundCase, Arrangement& arrangement) {
  // A row's readings may write a little past the row's end, and so past the last row's border.
  arrangement.bind(number, boundCase, kLabelRowsOverrun);
  arrangement.firstLine = nextLine - 1;  // the block's line, read last
  // Row y stands on the line y after the block's line.
  readLabelRows(file, arrangement.labels(),
                [&arrangement](RowFailure failure, std::int32_t argument, std::int32_t row,
                               FailurePlace place) {
                  arrangement.setRowsRead(row - 1);
                  failLabelRow(failure, argument, row, arrangement.firstLine + row,
                               std::move(place));
                });
  nextLine += arrangement.h;
  arrangement.setRowsRead(arrangement.h);
}

}  // namespace pelvano

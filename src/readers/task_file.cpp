#include "readers/task_file.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "readers/grid_rows.h"
#include "readers/leading_integer.h"
#include "task/check_codes.h"
#include "task/limits.h"
#include "task/row_failure.h"

namespace pelvano {
namespace {

// The line that `line` views, for a message to quote: moved out of `storage` when it is held
// there (a line longer than a chunk of the buffer may be hundreds of megabytes), else copied from
// the buffer.
std::string ownedLine(std::string_view line, std::string& storage) {
  if (line.data() == storage.data()) return std::move(storage);
  return std::string(line);
}

void readNameLine(LineSource& file) {
  std::string name;
  if (!file.readLine(name))
    failCheck(code::kNoTaskNameLine, "manjka prva vrstica z imenom naloge", {1});
  if (name != kTaskName) {
    FailurePlace place = placeWhereDiffers(1, name, kTaskName);
    failCheck(
        code::kWrongTaskName,
        quotedAfter("v prvi vrstici bi moral biti niz \"" + std::string(kTaskName) + "\", ne pa ",
                    std::move(name)),
        std::move(place));
  }
}

std::int32_t readCountLine(LineSource& file) {
  std::string countLine;
  if (!file.readLine(countLine))
    failCheck(code::kNoCountLine, "manjka druga vrstica s stevilom testnih primerov");
  const std::optional<std::int32_t> count = parseLeadingInteger(countLine);
  if (!count || *count < 1) {
    failCheck(code::kBadCaseCount,
              quotedAfter("v drugi vrstici bi moralo biti stevilo testnih primerov, ne pa ",
                          std::move(countLine)));
  }
  return *count;
}

// The empty line before a case, looked at where it stands in the buffer.
void readSeparatorLine(LineSource& file, LineCounter line, std::string& storage) {
  const std::optional<std::string_view> empty = file.viewLine(storage);
  if (!empty) failCheck(code::kNoSeparatorLine, "manjka " + decimal(line) + ". vrstica");
  if (!empty->empty()) {
    failCheck(code::kSeparatorNotEmpty,
              quotedAfter("vrstica " + decimal(line) + " bi morala biti prazna, ne pa ",
                          ownedLine(*empty, storage)));
  }
}

// The case line's four leading integers, read in full: the line viewed where it stands, or
// gathered in `storage` when it runs past the buffer's chunk.
void readAnyCaseLine(LineSource& file, LineCounter line, std::string& storage,
                     std::int32_t (&numbers)[4]) {
  const std::optional<std::string_view> text = file.viewLine(storage);
  if (!text) failCheck(code::kNoCaseLine, "manjka " + decimal(line) + ". vrstica");
  const LeadingIntegers parsed = parseLeadingIntegers(*text);
  if (parsed.count < 4) {
    failCheck(
        code::kBadCaseLine,
        quotedAfter("v " + decimal(line) + ". vrstici bi morala biti stiri cela stevila, ne pa ",
                    ownedLine(*text, storage)));
  }
  std::copy(parsed.values, parsed.values + 4, numbers);
}

// The case line: number, w, h and d, each within its bounds.
void readCaseLine(LineSource& file, LineCounter line, std::string& storage, TestCase& testCase) {
  std::int32_t numbers[4];
  // The usual case line, four short numbers, is read where it stands.
  if (!readPlainNumbers(file, numbers, 4)) readAnyCaseLine(file, line, storage, numbers);
  testCase.number = numbers[0];
  testCase.w = numbers[1];
  testCase.h = numbers[2];
  testCase.d = numbers[3];
  const auto place = [line] { return "v " + decimal(line) + ". vrstici bi moral biti "; };
  if (testCase.w < 1 || testCase.w > kMaxSide) {
    failCheck(code::kWidthOutOfRange,
              place() + "w med 1 in " + decimal(kMaxSide) + ", ne pa " + decimal(testCase.w));
  }
  if (testCase.h < 1 || testCase.h > kMaxSide) {
    failCheck(code::kHeightOutOfRange,
              place() + "h med 1 in " + decimal(kMaxSide) + ", ne pa " + decimal(testCase.h));
  }
  const std::int32_t cellCount = testCase.w * testCase.h;  // at most 90000
  if (testCase.d < 1 || testCase.d > cellCount) {
    failCheck(code::kRegionsOutOfRange,
              place() + "d med 1 in " + decimal(cellCount) + ", ne pa " + decimal(testCase.d));
  }
}

// A population row's checks; the message names the grid row, 1 to h.
constexpr RowCheckCodes kPopulationRowCodes{.tooFew = code::kTooFewPopulations,
                                            .notDigit = code::kPopulationNotDigit,
                                            .overflow = code::kPopulationOverflow,
                                            .tooLarge = code::kPopulationTooLarge,
                                            .total = code::kTotalTooLarge,
                                            .tooMany = code::kTooManyPopulations,
                                            .noRow = code::kNoPopulationRow};

// Fails grid row `row`, which stands on line `line`, at `place` in it.
[[noreturn]] void failPopulationRow(RowFailure failure, std::int32_t argument, std::int32_t row,
                                    LineCounter line, FailurePlace place) {
  const std::int32_t code = codeOf(kPopulationRowCodes, failure);
  place.line = line;
  if (failure == RowFailure::kNoRow) failCheck(code, rowFailureWords(failure, row), place);
  failCheck(code, gridRowPlace(row) + rowFailureWords(failure, argument), std::move(place));
}

}  // namespace

void readTestCase(LineSource& file, LineCounter& lastLineRead, CellArena& cells,
                  TestCase& testCase) {
  std::string storage;
  readSeparatorLine(file, ++lastLineRead, storage);
  readCaseLine(file, ++lastLineRead, storage, testCase);
  testCase.populations = PopulationGrid(
      cells.allocate(PopulationGrid::cellCount(testCase.w, testCase.h)), testCase.w, testCase.h);
  // Row y stands on the line y after the case line, the last read so far.
  readPopulationRows(file, testCase.populations,
                     [&lastLineRead](RowFailure failure, std::int32_t argument, std::int32_t row,
                                     FailurePlace place) {
                       failPopulationRow(failure, argument, row, lastLineRead + row,
                                         std::move(place));
                     });
  lastLineRead += testCase.h;
}

// The most cases whose records are reserved before they are read.
constexpr std::int64_t kReservedCases = std::int64_t{1} << 18;

// Kept out of line, one call a task: inlined into the evaluation's own function, the rows'
// loops had too few registers left for the digits' constants, which they loaded again for
// every number.
[[gnu::noinline]] Task readTaskFile(LineSource& file) {
  readNameLine(file);
  const std::int32_t count = readCountLine(file);
  // The count comes from the file, so it is trusted only so far: room for up to 2^18 cases
  // (8 MiB of records, whose pages a false count never touches) is reserved by it, and a
  // longer list grows as its cases are actually read. A list grown case by case is copied
  // into fresh pages again and again, and the page faults cost more than the copies.
  Task task;
  task.cases.reserve(static_cast<std::size_t>(std::min<std::int64_t>(count, kReservedCases)));
  LineCounter lastLineRead = 2;
  for (std::int64_t i = 1; i <= count; ++i) {
    const LineCounter lineBeforeCase = lastLineRead;
    TestCase testCase;
    readTestCase(file, lastLineRead, task.cells, testCase);
    if (testCase.number != i) {
      failCheck(code::kCaseOutOfPlace, "v vrsticah " + decimal(lineBeforeCase) + ".." +
                                           decimal(lastLineRead) +
                                           " bi moral biti testni primer stevilka " + decimal(i) +
                                           ", ne pa " + decimal(testCase.number));
    }
    task.cases.push_back(testCase);
  }
  return task;
}

}  // namespace pelvano

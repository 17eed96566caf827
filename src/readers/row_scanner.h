// The full reading of a grid row, exactly w non-negative decimal numbers, straight out of a
// line source, byte by byte where it must be: what every faster reading of a row falls back on
// (see grid_rows.h, which tries them in turn), and the one that finds each fault and its place.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "fast/eight_digits.h"
#include "fast/machine.h"
#include "fast/plain_line.h"
#include "fast/repeated_digits.h"
#include "platform/line_source.h"
#include "task/byte_kind.h"
#include "task/check_failure.h"
#include "task/limits.h"
#include "task/row_failure.h"

namespace pelvano {

// The rules a kind of row keeps.
struct RowRules {
  std::int32_t limit;  // largest number accepted
  bool keepsTotal;     // whether the running total is added to and bounded
};

// What differs between the task's and the submission's rows: their rules, and how they are
// tuned. A template argument of the scanner, so that each kind of row gets a loop of its own.
struct RowProfile {
  RowRules rules;
  // Whether a number often stands again right after itself (no total): RepeatedDigits.
  bool repeatsOften;
  // Whether numbers of one digit are common (no total): each number is tried as one digit
  // before the word-wide read.
  bool oneDigitOften;
};

// The task's population rows.
inline constexpr RowProfile kPopulationRows{{kMaxPopulation, true}, false, false};
// Labels: a long row's labels come in runs, which are taken whole when a label stands again (in
// a short row the runs are short, and looking for them costs more than it saves); and labels
// name regions, which are few in most grids, so many are of one digit. Which rows are long,
// grid_rows.h says.
inline constexpr RowProfile kLongLabelRows{{kMaxLabel, false}, true, true};
inline constexpr RowProfile kShortLabelRows{{kMaxLabel, false}, false, true};

namespace row_scanning {

inline constexpr std::uint64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

inline std::int32_t byteCode(char byte) {
  return static_cast<std::int32_t>(static_cast<unsigned char>(byte));
}

// Moves `p` over white space to the first digit of number j + 1 (j numbers read so far). The
// line's end there means the row is short; any other byte stands where a number should start.
// Sets `irregular` when blanks or tabs stood there, which the single blank after a number, taken
// by the caller, does not count as.
template <class FailureHandler>
inline void skipToNumber(LineSource& source, const char*& p, std::int32_t j, bool& irregular,
                         FailureHandler& fail) {
  while (!isDigit(*p)) {
    // A run of blanks and tabs is taken at once.
    const int run = leadingSpacesAndTabs(p);
    if (run > 0) {
      p += run;
      irregular = true;
      continue;
    }
    const ByteKind kind = kindOf(*p);
    if (kind == ByteKind::kBlank) {
      ++p;
    } else if (kind == ByteKind::kOther) {
      fail(RowFailure::kNotDigit, byteCode(*p), p);
    } else if (!source.continuesAfter(p)) {
      fail(RowFailure::kTooFew, j, p);
    }
  }
}

// A number read, the byte after its digits, and whether they ran on into the next chunk.
struct DigitRun {
  std::uint64_t value;
  char next;
  bool crossedChunk;
};

// The word loads read up to seven bytes past the first non-digit, which may be the sentinel.
static_assert(LineSource::kReadAhead >= sizeof(std::uint64_t),
              "a word loaded at the sentinel stays inside the line source's buffer");

// Reads the digits at `p`, eight at a time, leaving `p` on the byte after them. The value is tested
// whenever more digits may follow, so it stays far inside 64 bits; past the 32-bit range it would
// have failed at one of the digits read. A chunk's end does not end the number: it goes on in the
// next chunk.
template <class FailureHandler>
DigitRun readLongDigits(LineSource& source, const char*& p, std::int32_t position,
                        FailureHandler& fail) {
  std::uint64_t value = 0;
  bool crossedChunk = false;
  for (;;) {
    const std::uint64_t word = loadEightBytes(p);
    const std::uint64_t digits = digitValues(word);
    const std::uint64_t nonDigits = nonDigitBits(digits);
    if (nonDigits == 0) {
      value = value * kPowersOfTen[8] + eightDigitsValue(digits);
      p += 8;
      if (value > kInt32Max) fail(RowFailure::kOverflow, position, nullptr);
      continue;
    }
    const int bit = std::countr_zero(nonDigits);
    value = value * kPowersOfTen[bit >> 3] + leadingDigitsValue(digits, bit);
    p += bit >> 3;
    const auto next = static_cast<char>(word >> (bit - 7));
    if (next == '\n') {
      if (value > kInt32Max)
        fail(RowFailure::kOverflow, position, nullptr);  // settled: read no further
      if (source.continuesAfter(p)) {
        crossedChunk = true;
        continue;
      }
    }
    return {value, next, crossedChunk};
  }
}

// As readLongDigits, with the fast path for a number that ends inside its first word and not at
// the chunk's end, as most do: its value needs no scaling and is below 10^8.
template <class FailureHandler>
inline DigitRun readDigits(LineSource& source, const char*& p, std::int32_t position,
                           FailureHandler& fail) {
  const std::uint64_t word = loadEightBytes(p);
  const std::uint64_t digits = digitValues(word);
  const std::uint64_t nonDigits = nonDigitBits(digits);
  if (nonDigits != 0) {
    const int bit = std::countr_zero(nonDigits);
    const char* const after = p + (bit >> 3);
    const auto next = static_cast<char>(word >> (bit - 7));
    if (next != '\n' || !source.atChunkEnd(after)) {
      p = after;
      return {leadingDigitsValue(digits, bit), next, false};
    }
  }
  return readLongDigits(source, p, position, fail);
}

// As readDigits, looking first for a number of one digit, which needs no word arithmetic.
template <class FailureHandler>
inline DigitRun readShortDigits(LineSource& source, const char*& p, std::int32_t position,
                                FailureHandler& fail) {
  const char next = p[1];
  if (!isDigit(next) && (next != '\n' || !source.atChunkEnd(p + 1))) {
    const auto value = static_cast<std::uint64_t>(*p - '0');
    ++p;
    return {value, next, false};
  }
  return readDigits(source, p, position, fail);
}

// Sixteen bytes are loaded at a digit before the sentinel, and the byte after up to fifteen
// digits is read.
static_assert(LineSource::kReadAhead >= 16,
              "the digits compared at the sentinel stay inside the line source's buffer");
static_assert(LineSource::kReadAhead >= kBlankRunWindow,
              "a run of blanks counted at the sentinel stays inside the line source's buffer");

// After the last number only white space may stand before the line's end, which is consumed.
template <class FailureHandler>
inline void finishRow(LineSource& source, const char*& p, std::int32_t width,
                      FailureHandler& fail) {
  for (;;) {
    const ByteKind kind = kindOf(*p);
    if (kind == ByteKind::kBlank) {
      ++p;
    } else if (kind == ByteKind::kLineFeed) {
      if (source.continuesAfter(p)) continue;
      if (!source.atChunkEnd(p)) ++p;
      return;
    } else {
      fail(RowFailure::kTooMany, width, p);
    }
  }
}

}  // namespace row_scanning

// Reads the rest of one line from `source` as a row of `width` (at least 1) numbers into
// `out`: numbers j + 1 to width, `p` at the first byte after the j numbers already taken (0
// at the line's start), in the current chunk. On a fault, calls `fail(kind, argument, at)`,
// which must not return: `at` is the byte the fault names (the byte that is not a digit, the
// line's end where numbers are missing, the first byte of a number too many), or null where it
// names a number by its position instead (too large, or the total past its bound); nothing
// after the byte that settles the fault is read. On success the line, its LF included, is
// consumed. With `profile.rules.keepsTotal`, `runningTotal` grows by every number and is
// tested after each one.
//
// The chunk's '\n' sentinel ends a run of digits or white space like any other byte; only
// then is it told apart from a real line feed.
template <RowProfile profile, class FailureHandler>
inline void scanRowFrom(LineSource& source, const char* p, std::int32_t j, std::int32_t* out,
                        std::int32_t width, std::int64_t& runningTotal, FailureHandler& fail) {
  const auto limit = static_cast<std::uint64_t>(profile.rules.limit);
  std::int64_t total = runningTotal;
  RepeatedDigits last;
  bool irregular = false;  // whether the row has shown separators other than one blank
  for (; j < width; ++j) {
    row_scanning::skipToNumber(source, p, j, irregular, fail);
    if (profile.repeatsOften) {
      const std::int32_t taken = last.takeRepeats(p, out + j, width - j, source.chunkEnd());
      if (taken > 0) {
        j += taken - 1;
        continue;
      }
    }
    const char* const start = p;
    const auto [value, next, crossedChunk] =
        profile.oneDigitOften ? row_scanning::readShortDigits(source, p, j + 1, fail)
                              : row_scanning::readDigits(source, p, j + 1, fail);
    // The byte after the digits is judged before the value's size: a stray byte ends the
    // number and is the fault. Then the separator: one blank, as most rows have it, is taken at
    // once; on a row that has shown other separators, the blanks and tabs are counted at once
    // instead, however many, as a test of their count would be mispredicted once a number.
    // Other white space and the line's end are left for what follows.
    if (value > limit) {
      if (value > row_scanning::kInt32Max) fail(RowFailure::kOverflow, j + 1, nullptr);
      if (kindOf(next) == ByteKind::kOther)
        fail(RowFailure::kNotDigit, row_scanning::byteCode(next), p);
      fail(RowFailure::kTooLarge, j + 1, nullptr);
    }
    if (profile.repeatsOften) {
      // Digits that began in an earlier chunk are no longer in the buffer to compare with.
      last.remember(crossedChunk ? p : start, p, static_cast<std::int32_t>(value));
    }
    if (!irregular) {
      if (next == ' ') {
        ++p;
      } else if (kindOf(next) == ByteKind::kOther) {
        fail(RowFailure::kNotDigit, row_scanning::byteCode(next), p);
      }
    } else {
      if (kindOf(next) == ByteKind::kOther)
        fail(RowFailure::kNotDigit, row_scanning::byteCode(next), p);
      p += leadingSpacesAndTabs(p);
    }
    out[j] = static_cast<std::int32_t>(value);
    if (profile.rules.keepsTotal) {
      total += static_cast<std::int64_t>(value);
      if (total > kMaxTotalPopulation) fail(RowFailure::kTotal, j + 1, nullptr);
    }
  }
  runningTotal = total;
  row_scanning::finishRow(source, p, width, fail);
  source.setPosition(p);
}

// The same, kept out of line: for the label rows that are not one-digit rows, so that the loop
// over a grid's rows keeps its registers for those that are.
template <RowProfile profile, class FailureHandler>
[[gnu::noinline]] void scanRowFromOutOfLine(LineSource& source, const char* p, std::int32_t j,
                                            std::int32_t* out, std::int32_t width,
                                            std::int64_t& runningTotal, FailureHandler& fail) {
  scanRowFrom<profile>(source, p, j, out, width, runningTotal, fail);
}

// The commonest header line (a few short numbers, plainly written) read where it stands:
// whether the line at the file's position is `count` such numbers (takePlainLine); then they
// are in `values` and the line is consumed, otherwise nothing is.
inline bool readPlainNumbers(LineSource& file, std::int32_t* values, int count) {
  const char* p = file.position();
  if (!takePlainLine(p, values, count) || file.atChunkEnd(p - 1)) return false;
  file.setPosition(p);
  return true;
}

// The place in its line of a row's fault at `at` (see scanRowFrom): its column and bytes, or
// nothing where `at` is null. The line is the reader's to fill in.
inline FailurePlace rowFailurePlace(const LineSource& file, const char* at) {
  if (at == nullptr) return {};
  return {0, file.columnOf(at), -1, std::string(file.bytesAt(at, kPlaceBytes))};
}

static_assert(LineSource::kReadAhead >= sizeof(std::uint64_t),
              "a plain line's word loaded at the sentinel stays inside the line source's buffer");

}  // namespace pelvano

// How a grid's rows are read: for the task's population rows and for a submission's label
// rows, every reading in the order it is tried, when each is tried, how each falls back and
// which switch lasts across a grid. The readers keep their grammar and their checks' codes
// and words; they hand a grid to readPopulationRows or readLabelRows.
//
// Population rows (numbers up to kMaxPopulation, their running total bounded):
//   short rows (under kLongRow numbers)
//     1. the whole line, plainly written (one blank between numbers of up to seven digits),
//        its rules checked at once: taken, or the row is read again from its start.
//        Switch: the first row not so taken ends this rung for the rest of the grid.
//   long rows
//     2. the numbers plainly written from the row's start, as far as they go, their rules
//        checked at once: kept, or the row is read again from its start.
//        Switch: turns off for the rest of the grid at a row where fewer than half were.
//   3. the full reading (scanRowFrom), from where the rungs above left the row.
// Label rows (numbers up to kMaxLabel, no total):
//   0. the whole grid, when it is small and all its labels are of one digit: taken, or the
//      grid is read row by row.
//   1. the row's one-digit labels from its start: what is taken is kept.
//   long rows
//     2. the labels plainly written in runs of one label from there: what is taken is kept.
//        Switch: as rung 2 of the populations.
//   3. the full reading from there, taking a label that stands again at once.
//
// Why two ways of falling back: a label's only rule, at most nine digits, is kept by every
// taking, so what is taken stands; a population's rules (its size, the running total) are
// checked on all numbers taken at once, and when one breaks them the full reading must find
// the first that does, with its message, so the row starts again. The whole grid of rung 0 is
// matched against one pattern at once, and so is taken whole or not at all.
//
// The failure handler is called as fail(failure, argument, row, place) with the grid row (1 to
// h) and the fault's place in its line (rowFailurePlace; the line left 0 for the reader to
// fill in); with RowFailure::kNoRow, whose argument is the row, when the file ends before it.
// It must not return.
#pragma once

#include <cstdint>
#include <limits>

#include "fast/label_runs.h"
#include "fast/one_digit_grid.h"
#include "fast/one_digit_row.h"
#include "fast/plain_numbers.h"
#include "readers/row_scanner.h"
#include "task/grid.h"
#include "task/limits.h"
#include "task/row_failure.h"

namespace pelvano {

// Rows of this many numbers or more are long: looking for numbers written plainly, or for runs
// of labels, pays in them, and in shorter ones costs more than it saves.
inline constexpr std::int32_t kLongRow = 16;

// Room a label grid needs past its last row's border: the readings of rungs 0, 1 and 2 may
// write so many numbers past a row's end.
inline constexpr std::int32_t kLabelRowsOverrun = kOneDigitRowOverrun;
static_assert(kOneDigitRowOverrun >= 3, "label runs may write three numbers past the row");
static_assert(LineSource::kReadAhead >= kOneDigitRowWindow,
              "one-digit numbers looked for at the sentinel stay inside the line source's buffer");

namespace grid_rows {

// Whether `count` populations taken as plainly written (each of at most 7 digits, at most
// kMaxSide of them) keep the rules: each at most the limit, and the running total within its
// bound after all of them; then `runningTotal` grows by them. Checked on all at once, in a
// loop the compiler makes a vector one; a fault is left for the full reading to find.
inline bool plainPopulationsKeepRules(const std::int32_t* numbers, std::int32_t count,
                                      std::int64_t& runningTotal) {
  // Numbers of at most 7 digits in a row of at most kMaxSide sum to less than 2^32.
  static_assert(std::uint64_t{kMaxSide} * (kPowersOfTen[7] - 1) <=
                std::numeric_limits<std::uint32_t>::max());
  // A number within the limit, less the limit and one, is negative: all are within when the
  // difference's sign stays set through them all. (One operation a number, or a vector of
  // them, where a running maximum takes two, or four.)
  std::int32_t within = -1;
  std::uint32_t sum = 0;
  for (std::int32_t j = 0; j < count; ++j) {
    within &= numbers[j] - (kPopulationRows.rules.limit + 1);
    sum += static_cast<std::uint32_t>(numbers[j]);
  }
  if (within >= 0 || runningTotal + sum > kMaxTotalPopulation) {
    return false;
  }
  runningTotal += sum;
  return true;
}

// Whether a rung that takes plain numbers stays on after a row: it took at least half of the
// row, or the chunk's end cut the row short, which says nothing of the layout.
inline bool plainRowsGoOn(std::int32_t taken, std::int32_t width, const PlainNumbers& numbers,
                          const char* chunkEnd) {
  return taken >= width / 2 || chunkEnd - numbers.next < plain_window::kWindow;
}

// Rung 1: the short row at the file's position, when written plainly and keeping the rules, is
// stored in `row` and consumed, and `total` grows by it. Otherwise the position stays.
inline bool takePlainPopulationRow(LineSource& file, std::int32_t* row, std::int32_t width,
                                   std::int64_t& total) {
  const char* const start = file.position();
  if (!readPlainNumbers(file, row, width)) return false;
  if (!plainPopulationsKeepRules(row, width, total)) {
    file.setPosition(start);  // the line lay inside the chunk: its bytes are still there
    return false;
  }
  return true;
}

// Rung 3 for the grid's rows from row `y` on, with the running total so far. Kept out of
// line, so that the scanning loop has the registers to itself.
template <class Fail>
[[gnu::noinline]] void readFullPopulationRows(LineSource& file, const PopulationGrid& grid,
                                              std::int32_t y, std::int64_t total, Fail fail) {
  const auto failRow = [&](RowFailure failure, std::int32_t argument, const char* at) {
    fail(failure, argument, y, rowFailurePlace(file, at));
  };
  for (; y <= grid.height(); ++y) {
    if (file.atEnd()) fail(RowFailure::kNoRow, y, y, FailurePlace{});
    scanRowFrom<kPopulationRows>(file, file.position(), 0, grid.row(y - 1), grid.width(), total,
                                 failRow);
  }
}

// Rungs 2 and 3 for every row of a grid of long rows.
template <class Fail>
[[gnu::noinline]] void readLongPopulationRows(LineSource& file, const PopulationGrid& grid,
                                              std::int64_t total, Fail fail) {
  const std::int32_t width = grid.width();
  bool plainRows = true;
  std::int32_t y = 1;
  const auto failRow = [&](RowFailure failure, std::int32_t argument, const char* at) {
    fail(failure, argument, y, rowFailurePlace(file, at));
  };
  for (; y <= grid.height(); ++y) {
    if (file.atEnd()) fail(RowFailure::kNoRow, y, y, FailurePlace{});
    std::int32_t* const out = grid.row(y - 1);
    const char* p = file.position();
    std::int32_t taken = 0;
    if (plainRows) {
      const PlainNumbers plain = takePlainNumbers(p, out, width, file.chunkEnd());
      plainRows = plainRowsGoOn(plain.taken, width, plain, file.chunkEnd());
      if (plainPopulationsKeepRules(out, plain.taken, total)) {
        taken = plain.taken;
        p = plain.next;
      }
    }
    scanRowFrom<kPopulationRows>(file, p, taken, out, width, total, failRow);
  }
}

// Rungs 1 to 3 for every row of a label grid, as `profile` (long or short rows) says.
template <RowProfile profile, class Fail>
void readLabelRowsAs(LineSource& file, LabelGrid grid, Fail fail) {
  const std::int32_t width = grid.width();
  std::int64_t unusedTotal = 0;
  bool plainRows = true;
  std::int32_t y = 1;
  const auto failRow = [&](RowFailure failure, std::int32_t argument, const char* at) {
    fail(failure, argument, y, rowFailurePlace(file, at));
  };
  for (std::int32_t* row = grid.row(0); y <= grid.height(); ++y, row += grid.stride()) {
    if (file.atEnd()) fail(RowFailure::kNoRow, y, y, FailurePlace{});
    const char* p = file.position();
    std::int32_t taken = takeOneDigitRow(p, row, width, file.chunkEnd());
    if (taken == width) {
      file.setPosition(p);
    } else {
      if (profile.repeatsOften && plainRows) {
        const PlainNumbers runs = takeLabelRuns(p, row + taken, width - taken, file.chunkEnd());
        plainRows = plainRowsGoOn(runs.taken, width - taken, runs, file.chunkEnd());
        taken += runs.taken;
        p = runs.next;
      }
      scanRowFromOutOfLine<profile>(file, p, taken, row, width, unusedTotal, failRow);
    }
    row[width] = kRowEnd;
  }
}

// The long label rows, kept out of line: a block's loop keeps its registers for the short
// rows of small cases, which come many to a submission.
template <class Fail>
[[gnu::noinline]] void readLongLabelRows(LineSource& file, LabelGrid grid, Fail fail) {
  readLabelRowsAs<kLongLabelRows>(file, grid, fail);
}

}  // namespace grid_rows

// Reads the h rows of a case's populations into `grid`, from a running total of `total` (0
// for a case).
template <class Fail>
void readPopulationRows(LineSource& file, const PopulationGrid& grid, Fail fail,
                        std::int64_t total = 0) {
  if (grid.width() >= kLongRow) {
    grid_rows::readLongPopulationRows(file, grid, total, fail);  // rungs 2 and 3
    return;
  }
  for (std::int32_t y = 1; y <= grid.height(); ++y) {
    if (!grid_rows::takePlainPopulationRow(file, grid.row(y - 1), grid.width(), total)) {  // 1
      grid_rows::readFullPopulationRows(file, grid, y, total, fail);                       // 3
      return;
    }
  }
}

// Reads the h rows of a block's labels into `grid`, each followed by kRowEnd; the grid has room
// for kLabelRowsOverrun cells more past its last row's border.
template <class Fail>
void readLabelRows(LineSource& file, LabelGrid grid, Fail fail) {
  const char* p = file.position();
  if (takeOneDigitGrid(p, grid.row(0), grid.stride(), grid.width(), grid.height(), kRowEnd,
                       file.chunkEnd())) {  // rung 0
    file.setPosition(p);
    return;
  }
  if (grid.width() >= kLongRow) {
    grid_rows::readLongLabelRows(file, grid, fail);
  } else {
    grid_rows::readLabelRowsAs<kShortLabelRows>(file, grid, fail);
  }
}

}  // namespace pelvano

// One grid's rows read by the readers' own ladder (readers/grid_rows.h), as populations or as
// labels, for the tests and the fuzzer: every reading the readers try is tried here the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/line_source.h"
#include "readers/grid_rows.h"
#include "task/grid.h"

namespace pelvano::test {

struct RowRefusal {
  RowFailure failure;
  std::int32_t argument;
  std::int32_t row;     // 1 to h
  std::int64_t column;  // of the byte the fault names, in its line; 0 where it names none
  bool operator==(const RowRefusal&) const = default;
};

struct GridRows {
  std::vector<std::vector<std::int32_t>> rows;  // every row, when the grid was read whole
  std::optional<RowRefusal> refusal;
};

// Reads `height` rows of `width` numbers from `source`, populations from a running total of
// `total` (0 for a case) or labels.
inline GridRows readGridRows(bool populations, LineSource& source, std::int32_t width,
                             std::int32_t height, std::int64_t total = 0) {
  // With the room a label grid's readings may write past it, which nothing else uses.
  std::vector<std::int32_t> cells(PaddedGrid::cellCount(width, height) + kLabelRowsOverrun, -1);
  GridRows read;
  const auto fail = [](RowFailure failure, std::int32_t argument, std::int32_t row,
                       const FailurePlace& place) {
    throw RowRefusal{failure, argument, row, place.column};
  };
  try {
    if (populations) {
      readPopulationRows(source, PopulationGrid(cells.data(), width, height), fail, total);
    } else {
      readLabelRows(source, LabelGrid(cells.data(), width, height), fail);
    }
  } catch (const RowRefusal& refusal) {
    read.refusal = refusal;
    return read;
  }
  const PaddedGrid grid(cells.data(), width, height);
  for (std::int32_t y = 0; y < height; ++y)
    read.rows.emplace_back(grid.row(y), grid.row(y) + width);
  return read;
}

}  // namespace pelvano::test

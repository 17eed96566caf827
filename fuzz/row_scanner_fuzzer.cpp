// Fuzzes the readers' ladder of row readings against the byte-by-byte algorithm, a grid at a
// time. The input is a choice byte (how the bytes are handed over), the grid's width (1 to 32),
// a byte for the kind (populations or labels), the height (1 to 4) and the running total to
// start from, then the grid's lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "ladder_scan.h"
#include "pieces.h"
#include "platform/line_source.h"
#include "reference_row_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelvano;
  if (size < 3) return 0;
  const std::size_t piece = fuzzing::pieceSize(data[0]);
  const std::int32_t width = 1 + data[1] % 32;
  const bool populations = (data[2] & 1) != 0;
  const std::int32_t height = 1 + (data[2] >> 1) % 4;
  const std::int64_t startTotal = populations ? (data[2] >> 3) * std::int64_t{64000000} : 0;
  const RowProfile& profile = populations ? kPopulationRows : kLongLabelRows;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 3, size - 3);

  // What the byte-by-byte algorithm makes of the lines, row after row.
  test::GridRows expected;
  std::int64_t total = startTotal;
  for (std::int32_t y = 1; y <= height && !expected.refusal; ++y) {
    if (bytes.empty()) {
      expected.refusal = test::RowRefusal{RowFailure::kNoRow, y, y, 0};
      break;
    }
    // A CR before the LF is white space to the scanner, so the reference may keep it.
    const std::size_t end = std::min(bytes.find('\n'), bytes.size());
    const test::RowOutcome row = test::referenceScan(bytes.substr(0, end), width, profile, total);
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
    if (row.refusal) {
      const bool namesByte = row.refusal->first == RowFailure::kNotDigit;
      expected.refusal =
          test::RowRefusal{row.refusal->first, row.refusal->second, y, namesByte ? row.column : -1};
    } else {
      for (const std::int32_t number : row.numbers)
        total += populations ? number : 0;
      expected.rows.push_back(row.numbers);
    }
  }
  if (expected.refusal) expected.rows.clear();

  test::TricklingSource source(std::string_view(reinterpret_cast<const char*>(data) + 3, size - 3),
                               piece);
  LineSource lines(source, std::min<std::size_t>(piece, 4096));
  test::GridRows actual = test::readGridRows(populations, lines, width, height, startTotal);
  // Only a byte that is not a digit is placed the same by both: the others' places are the
  // reader's own (the line's end, the number too many).
  if (actual.refusal && expected.refusal && expected.refusal->column == -1)
    actual.refusal->column = -1;
  if (actual.refusal != expected.refusal || actual.rows != expected.rows) std::abort();
  return 0;
}

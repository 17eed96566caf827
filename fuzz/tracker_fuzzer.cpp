// Fuzzes the tracker of regions: the input's first two bytes are the grid's width and height
// (1 to 12), then a label a cell (0 to 3), then moves of two bytes each: a cell and what to do
// (an undo, a try, or a flip to a label 0 to 4). After every move its count and spread are a
// fresh search's, and a try changes nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "reference_regions.h"  // from tests/support
#include "report_check.h"
#include "tracker/region_tracker.h"

using pelvano::fuzzing::reportViolation;

namespace {

void expectFresh(const pelvano::RegionTracker& tracker, const pelvano::test::Rows& populations,
                 int width) {
  pelvano::test::Rows labels(populations.size(), std::vector<int>(static_cast<std::size_t>(width)));
  for (std::size_t cell = 0; cell < tracker.labels().size(); ++cell)
    labels[cell / static_cast<std::size_t>(width)][cell % static_cast<std::size_t>(width)] =
        tracker.labels()[cell];
  const pelvano::test::ReferenceRegions fresh =
      pelvano::test::referenceRegions(populations, labels);
  const pelvano::RegionTracker::Totals totals = tracker.totals();
  if (totals.regions != static_cast<std::int32_t>(fresh.populations.size()) ||
      totals.spread != fresh.spread())
    reportViolation("the tracker's totals are not a fresh search's", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int width = 1 + data[0] % 12;
  const int height = 1 + data[1] % 12;
  const auto cells = static_cast<std::size_t>(width * height);
  std::size_t at = 2;
  std::vector<std::int32_t> populations(cells);
  std::vector<std::int32_t> labels(cells);
  pelvano::test::Rows rows(static_cast<std::size_t>(height),
                           std::vector<int>(static_cast<std::size_t>(width)));
  for (std::size_t cell = 0; cell < cells; ++cell) {
    populations[cell] = static_cast<std::int32_t>((cell * 7919 + 13) % 1000);
    rows[cell / static_cast<std::size_t>(width)][cell % static_cast<std::size_t>(width)] =
        populations[cell];
    labels[cell] = at < size ? data[at++] % 4 : 0;
  }
  pelvano::RegionTracker tracker(width, height, populations, labels);
  expectFresh(tracker, rows, width);
  for (; at + 1 < size; at += 2) {
    const auto cell = static_cast<std::int32_t>(data[at] % cells);
    const int what = data[at + 1];
    if (what % 8 == 0) {
      tracker.undo();
    } else if (what % 8 == 1) {
      const std::vector<std::int32_t> before = tracker.labels();
      const pelvano::RegionTracker::Totals totals = tracker.totals();
      tracker.tryFlip(cell, what / 8 % 5);
      if (tracker.labels() != before || tracker.totals().regions != totals.regions ||
          tracker.totals().spread != totals.spread)
        reportViolation("a try changed the grid", "");
    } else {
      tracker.flip(cell, what / 8 % 5);
    }
    expectFresh(tracker, rows, width);
  }
  return 0;
}

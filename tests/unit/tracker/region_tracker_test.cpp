// The tracker of regions against a fresh search of the whole grid after every move: moves of
// a local search and random ones, tries, and undos, on grids of varied shapes and few labels
// (so that regions split and merge all the time).
#include "tracker/region_tracker.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "evaluation/evaluation.h"
#include "generated_runs.h"
#include "platform/byte_source.h"
#include "reference_regions.h"

namespace pelvano::test {
namespace {

#ifdef PELVANO_SANITIZED
constexpr int kMovesPerCase = 100;
#else
constexpr int kMovesPerCase = 10000;
#endif
constexpr int kCases = 1000;

std::vector<std::int32_t> flat(const Rows& rows) {
  std::vector<std::int32_t> cells;
  for (const auto& row : rows)
    cells.insert(cells.end(), row.begin(), row.end());
  return cells;
}

// The tracker's regions are the fresh search's: the same cells together, the same count,
// populations and spread.
void expectSameRegions(const RegionTracker& tracker, const Rows& populations, const Rows& labels) {
  const ReferenceRegions fresh = referenceRegions(populations, labels);
  const RegionTracker::Totals totals = tracker.totals();
  ASSERT_EQ(totals.regions, static_cast<std::int32_t>(fresh.populations.size()));
  ASSERT_EQ(totals.spread, fresh.spread());
  std::vector<std::int32_t> regionOfFresh(fresh.populations.size(), -1);
  const int w = static_cast<int>(labels[0].size());
  for (std::size_t r = 0; r < labels.size(); ++r) {
    for (int c = 0; c < w; ++c) {
      const int region = fresh.regionOfCell[r][static_cast<std::size_t>(c)];
      const std::int32_t tracked = tracker.regionOf(static_cast<std::int32_t>(r) * w + c);
      auto& seen = regionOfFresh[static_cast<std::size_t>(region)];
      if (seen < 0) {
        seen = tracked;
        ASSERT_EQ(tracker.population(tracked), fresh.populations[static_cast<std::size_t>(region)]);
      }
      ASSERT_EQ(seen, tracked) << "row " << r << ", column " << c;
    }
  }
}

TEST(RegionTracker, EveryMoveAgreesWithAFreshSearchAndTheEvaluation) {
  std::mt19937 random(34);
  long long moves = 0;
  for (int k = 0; k < kCases; ++k) {
    const std::vector<GeneratedCase> cases = generateCases(random, 1);
    const Rows& populations = cases[0].populations;
    const int h = static_cast<int>(populations.size());
    const int w = static_cast<int>(populations[0].size());
    const int alphabet = 1 + static_cast<int>(random() % 5);
    Rows labels(static_cast<std::size_t>(h), std::vector<int>(static_cast<std::size_t>(w)));
    for (auto& row : labels)
      for (int& label : row)
        label = static_cast<int>(random() % static_cast<unsigned>(alphabet));
    RegionTracker tracker(w, h, flat(populations), flat(labels));
    expectSameRegions(tracker, populations, labels);
    std::vector<std::pair<int, int>> done;  // (cell, label before), for the undos
    for (int m = 0; m < kMovesPerCase; ++m, ++moves) {
      const int cell = static_cast<int>(random() % static_cast<unsigned>(w * h));
      int& at = labels[static_cast<std::size_t>(cell / w)][static_cast<std::size_t>(cell % w)];
      const unsigned choice = random() % 10;
      if (choice == 0 && !done.empty()) {
        ASSERT_TRUE(tracker.undo());
        const auto [undone, before] = done.back();
        labels[static_cast<std::size_t>(undone / w)][static_cast<std::size_t>(undone % w)] = before;
        done.pop_back();
      } else {
        // A local search's move (a neighbour's label) or any label, tried first.
        const int neighbour = cell + (cell % w + 1 < w ? 1 : cell + w < w * h ? w : 0);
        const int label = choice < 6
                              ? tracker.label(neighbour)
                              : static_cast<int>(random() % static_cast<unsigned>(alphabet + 1));
        const RegionTracker::Totals tried = tracker.tryFlip(cell, label);
        const RegionTracker::Totals flipped = tracker.flip(cell, label);
        ASSERT_EQ(tried.regions, flipped.regions);
        ASSERT_EQ(tried.spread, flipped.spread);
        done.emplace_back(cell, at);
        at = label;
      }
      if (m % 97 == 0 || (w * h <= 30 && m % 7 == 0)) {
        expectSameRegions(tracker, populations, labels);
      } else {
        const ReferenceRegions fresh = referenceRegions(populations, labels);
        ASSERT_EQ(tracker.totals().regions, static_cast<std::int32_t>(fresh.populations.size()));
        ASSERT_EQ(tracker.totals().spread, fresh.spread());
      }
      ASSERT_EQ(tracker.labels(), flat(labels));
      // Now and then the grid as a submission's block, judged with d its region count.
      if (moves % 10000 == 0) {
        const std::string task = generatedTaskText({{populations, tracker.totals().regions}});
        MemoryByteSource taskSource(task);
        const std::string block = kSubmissionHeader + "1\n" + rowsText(labels);
        MemoryByteSource blockSource(block);
        EXPECT_EQ(evaluate(taskSource, blockSource),
                  "OK\n1\n1 " + std::to_string(tracker.totals().spread) + "\n");
      }
    }
    // Every move taken back: the grid and its regions as they were, region numbers too.
    while (tracker.undo()) {
    }
    const RegionTracker fresh(w, h, flat(populations), tracker.labels());
    for (int cell = 0; cell < w * h; ++cell)
      ASSERT_EQ(tracker.regionOf(cell), fresh.regionOf(cell));
  }
  EXPECT_EQ(moves, static_cast<long long>(kCases) * kMovesPerCase);
}

// A search that runs long keeps a bounded history: the last kUndoFlips flips at least can be
// taken back, exactly, and no more.
TEST(RegionTracker, KeepsTheLastFlipsForUndoAndForgetsOlderOnes) {
  std::mt19937 random(36);
  const Rows populations = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
  Rows labels(3, std::vector<int>(4, 0));
  RegionTracker tracker(4, 3, flat(populations), flat(labels));
  std::vector<std::vector<std::int32_t>> before;
  const std::size_t flips = 2 * RegionTracker::kUndoFlips + 100;
  for (std::size_t f = 0; f < flips; ++f) {
    before.push_back(tracker.labels());
    tracker.flip(static_cast<std::int32_t>(random() % 12), static_cast<std::int32_t>(random() % 3));
  }
  std::size_t undone = 0;
  while (tracker.undo()) {
    ++undone;
    ASSERT_EQ(tracker.labels(), before[flips - undone]);
  }
  EXPECT_GE(undone, RegionTracker::kUndoFlips);
  EXPECT_LT(undone, flips);
  for (std::size_t cell = 0; cell < 12; ++cell)
    labels[cell / 4][cell % 4] = tracker.labels()[cell];
  expectSameRegions(tracker, populations, labels);
}

}  // namespace
}  // namespace pelvano::test

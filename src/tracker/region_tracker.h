// The regions of one grid of labels followed through changes of one cell at a time, as a
// local search makes them: each region's population and size, their count, and the spread
// between the most and the least populous, without finding the regions of the whole grid
// again.
//
// A cell's new label moves its population from one region to another. Whether its old region
// stays connected is decided by the cell's 3 by 3 neighbourhood in most changes; otherwise
// searches start from each part of the neighbourhood at once and stop as soon as all parts but
// one are exhausted: only those, the smaller sides, are given new regions. Regions that the
// new label joins are merged into the largest of them, the smaller ones relabelled. The
// least and largest populations are kept in a tournament tree. Every change is written to a
// journal, so that changes are taken back exactly, region numbers included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tracker/min_max_tree.h"

namespace pelvano {

class RegionTracker {
 public:
  // A grid of `width` by `height` cells, row-major: each cell's population and label. The
  // caller has checked the sizes and that labels are not negative.
  RegionTracker(std::int32_t width, std::int32_t height, std::vector<std::int32_t> populations,
                std::vector<std::int32_t> labels);

  struct Totals {
    std::int32_t regions = 0;
    std::int64_t spread = 0;  // the most populous region's population minus the least's
  };
  Totals totals() const;

  // Gives `cell` (row-major) the label `label`; the totals after it. Each call can be taken
  // back by undo(), a label unchanged too.
  Totals flip(std::int32_t cell, std::int32_t label);
  // The totals that flip() would give; nothing changes.
  Totals tryFlip(std::int32_t cell, std::int32_t label);
  // Takes back the last flip not taken back yet; false when there is none. The most recent
  // flips are kept for it: at least the last kUndoFlips, fewer only when they changed
  // millions of cells.
  bool undo();
  static constexpr std::size_t kUndoFlips = 1 << 16;

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  std::int32_t label(std::int32_t cell) const { return labels_[index(cell)]; }
  const std::vector<std::int32_t>& labels() const { return labels_; }
  // A cell's region: a number that stays the region's while the region lasts.
  std::int32_t regionOf(std::int32_t cell) const { return regionOf_[index(cell)]; }
  // Whether `region` is one of the grid's regions now, and its population and cell count.
  bool isRegion(std::int32_t region) const;
  std::int64_t population(std::int32_t region) const { return regions_[index(region)].population; }
  std::int32_t size(std::int32_t region) const { return regions_[index(region)].size; }

 private:
  struct Region {
    std::int64_t population = 0;
    std::int32_t size = 0;  // 0: not a region now, its number free
  };
  // One change, as the journal keeps it to be taken back.
  struct Change {
    enum Kind : std::int32_t { kLabel, kRegionOf, kRegion, kTakeFree, kFree, kNewNumber };
    Kind kind;
    std::int32_t at;      // the cell or the region
    std::int32_t before;  // the label, the region or the size before
    std::int64_t population;
  };

  static std::size_t index(std::int32_t i) { return static_cast<std::size_t>(i); }

  // The journalled changes.
  void setLabel(std::int32_t cell, std::int32_t label);
  void setRegionOf(std::int32_t cell, std::int32_t region);
  void setRegion(std::int32_t region, std::int64_t population, std::int32_t size);
  std::int32_t newRegion();
  void freeRegion(std::int32_t region);
  void takeBack(std::size_t journalSize);
  void keepHistoryBounded();

  // The steps of a flip.
  void leaveRegion(std::int32_t cell, std::int32_t oldLabel);
  void splitIfCut(std::int32_t cell, std::int32_t region, std::int32_t oldLabel);
  void joinNeighbours(std::int32_t cell, std::int32_t label);
  // Gives every cell of `from`'s region, reached from `start`, the region `to`.
  void moveCells(std::int32_t start, std::int32_t from, std::int32_t to);
  // The cells edge-adjacent to `cell`, in `into`; how many.
  int neighbours(std::int32_t cell, std::int32_t* into) const;

  std::int32_t width_;
  std::int32_t height_;
  std::vector<std::int32_t> populations_;
  std::vector<std::int32_t> labels_;
  std::vector<std::int32_t> regionOf_;
  std::vector<Region> regions_;
  std::vector<std::int32_t> free_;  // region numbers not in use
  std::int32_t count_ = 0;
  MinMaxTree populationsTree_;

  std::vector<Change> journal_;
  std::vector<std::size_t> flips_;  // where each flip kept for undo() starts in the journal

  // The searches of a split: a mark for each cell reached, and the cells each part reached.
  std::vector<std::uint32_t> reached_;
  std::uint32_t searchMark_ = 0;
  std::vector<std::int32_t> parts_[4];
};

}  // namespace pelvano

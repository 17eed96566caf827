#include "tracker/region_tracker.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pelvano {

RegionTracker::RegionTracker(std::int32_t width, std::int32_t height,
                             std::vector<std::int32_t> populations,
                             std::vector<std::int32_t> labels)
    : width_(width),
      height_(height),
      populations_(std::move(populations)),
      labels_(std::move(labels)),
      regionOf_(labels_.size(), -1),
      reached_(labels_.size(), 0) {
  // Every region found once, by a search from its first cell in row-major order.
  std::vector<std::int32_t> stack;
  std::array<std::int32_t, 4> next{};
  for (std::int32_t first = 0; first < static_cast<std::int32_t>(labels_.size()); ++first) {
    if (regionOf_[index(first)] >= 0) continue;
    const auto region = static_cast<std::int32_t>(regions_.size());
    regions_.push_back({});
    Region& found = regions_.back();
    regionOf_[index(first)] = region;
    stack.assign(1, first);
    while (!stack.empty()) {
      const std::int32_t cell = stack.back();
      stack.pop_back();
      found.population += populations_[index(cell)];
      ++found.size;
      for (int k = 0, n = neighbours(cell, next.data()); k < n; ++k) {
        const std::size_t at = index(next[static_cast<std::size_t>(k)]);
        if (regionOf_[at] < 0 && labels_[at] == labels_[index(cell)]) {
          regionOf_[at] = region;
          stack.push_back(next[static_cast<std::size_t>(k)]);
        }
      }
    }
    populationsTree_.set(index(region), found.population);
  }
  count_ = static_cast<std::int32_t>(regions_.size());
}

RegionTracker::Totals RegionTracker::totals() const {
  if (count_ == 0) return {};
  return {count_, populationsTree_.largest() - populationsTree_.least()};
}

bool RegionTracker::isRegion(std::int32_t region) const {
  return region >= 0 && index(region) < regions_.size() && regions_[index(region)].size > 0;
}

int RegionTracker::neighbours(std::int32_t cell, std::int32_t* into) const {
  const std::int32_t row = cell / width_;
  const std::int32_t column = cell % width_;
  int n = 0;
  if (row > 0) into[n++] = cell - width_;
  if (column + 1 < width_) into[n++] = cell + 1;
  if (row + 1 < height_) into[n++] = cell + width_;
  if (column > 0) into[n++] = cell - 1;
  return n;
}

void RegionTracker::setLabel(std::int32_t cell, std::int32_t label) {
  journal_.push_back({Change::kLabel, cell, labels_[index(cell)], 0});
  labels_[index(cell)] = label;
}

void RegionTracker::setRegionOf(std::int32_t cell, std::int32_t region) {
  journal_.push_back({Change::kRegionOf, cell, regionOf_[index(cell)], 0});
  regionOf_[index(cell)] = region;
}

void RegionTracker::setRegion(std::int32_t region, std::int64_t population, std::int32_t size) {
  Region& r = regions_[index(region)];
  journal_.push_back({Change::kRegion, region, r.size, r.population});
  count_ += (size > 0 ? 1 : 0) - (r.size > 0 ? 1 : 0);
  r = {population, size};
  if (size > 0)
    populationsTree_.set(index(region), population);
  else
    populationsTree_.clear(index(region));
}

std::int32_t RegionTracker::newRegion() {
  if (!free_.empty()) {
    const std::int32_t region = free_.back();
    free_.pop_back();
    journal_.push_back({Change::kTakeFree, region, 0, 0});
    return region;
  }
  const auto region = static_cast<std::int32_t>(regions_.size());
  regions_.push_back({});
  journal_.push_back({Change::kNewNumber, region, 0, 0});
  return region;
}

void RegionTracker::freeRegion(std::int32_t region) {
  setRegion(region, 0, 0);
  free_.push_back(region);
  journal_.push_back({Change::kFree, region, 0, 0});
}

// Takes back the journal's changes, the last first, until it holds `journalSize` of them.
void RegionTracker::takeBack(std::size_t journalSize) {
  while (journal_.size() > journalSize) {
    const Change change = journal_.back();
    journal_.pop_back();
    const std::size_t at = index(change.at);
    switch (change.kind) {
      case Change::kLabel:
        labels_[at] = change.before;
        break;
      case Change::kRegionOf:
        regionOf_[at] = change.before;
        break;
      case Change::kRegion: {
        Region& r = regions_[at];
        count_ += (change.before > 0 ? 1 : 0) - (r.size > 0 ? 1 : 0);
        r = {change.population, change.before};
        if (r.size > 0)
          populationsTree_.set(at, r.population);
        else
          populationsTree_.clear(at);
        break;
      }
      case Change::kTakeFree:
        free_.push_back(change.at);
        break;
      case Change::kFree:
        free_.pop_back();
        break;
      case Change::kNewNumber:
        regions_.pop_back();
        populationsTree_.clear(at);
        break;
    }
  }
}

RegionTracker::Totals RegionTracker::flip(std::int32_t cell, std::int32_t label) {
  flips_.push_back(journal_.size());
  const std::int32_t oldLabel = labels_[index(cell)];
  if (oldLabel != label) {
    setLabel(cell, label);
    leaveRegion(cell, oldLabel);
    joinNeighbours(cell, label);
  }
  keepHistoryBounded();
  return totals();
}

RegionTracker::Totals RegionTracker::tryFlip(std::int32_t cell, std::int32_t label) {
  const std::int32_t oldLabel = labels_[index(cell)];
  if (oldLabel == label) return totals();
  const std::size_t before = journal_.size();
  setLabel(cell, label);
  leaveRegion(cell, oldLabel);
  joinNeighbours(cell, label);
  const Totals after = totals();
  takeBack(before);
  return after;
}

bool RegionTracker::undo() {
  if (flips_.empty()) return false;
  takeBack(flips_.back());
  flips_.pop_back();
  return true;
}

// Past kUndoFlips flips, or a journal of millions of changes, the older half of the flips is
// forgotten: the journal stays within a bounded size however long a search runs.
void RegionTracker::keepHistoryBounded() {
  constexpr std::size_t kJournalLimit = std::size_t{1} << 22;
  if (flips_.size() <= 2 * kUndoFlips && journal_.size() <= kJournalLimit) return;
  // The last flip stays whatever its size, so that it can be taken back.
  const std::size_t keep = std::clamp<std::size_t>(flips_.size() / 2, 1, kUndoFlips);
  const std::size_t dropped = flips_[flips_.size() - keep];
  journal_.erase(journal_.begin(), journal_.begin() + static_cast<std::ptrdiff_t>(dropped));
  flips_.erase(flips_.begin(), flips_.end() - static_cast<std::ptrdiff_t>(keep));
  for (std::size_t& start : flips_)
    start -= dropped;
}

// The cell, already given its new label, leaves its old region, which may be cut in parts.
void RegionTracker::leaveRegion(std::int32_t cell, std::int32_t oldLabel) {
  const std::int32_t region = regionOf_[index(cell)];
  const Region left = regions_[index(region)];
  if (left.size == 1) {
    freeRegion(region);
    return;
  }
  setRegion(region, left.population - populations_[index(cell)], left.size - 1);
  splitIfCut(cell, region, oldLabel);
}

// Whether the cell's leaving cuts its old region: its neighbours of the old label are joined
// around the cell's 3 by 3 neighbourhood, or searches from each part of it decide.
void RegionTracker::splitIfCut(std::int32_t cell, std::int32_t region, std::int32_t oldLabel) {
  const std::int32_t row = cell / width_;
  const std::int32_t column = cell % width_;
  // The ring around the cell, clockwise from the cell above; even places are edge-adjacent.
  static constexpr std::array<std::array<int, 2>, 8> kRing = {
      {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};
  std::array<bool, 8> same{};
  for (std::size_t k = 0; k < 8; ++k) {
    const std::int32_t r = row + kRing[k][0];
    const std::int32_t c = column + kRing[k][1];
    same[k] =
        r >= 0 && r < height_ && c >= 0 && c < width_ && labels_[index(r * width_ + c)] == oldLabel;
  }
  // The parts: runs of the ring's cells of the old label that hold an edge-adjacent one, each
  // with one such cell to start a search from.
  std::array<std::int32_t, 4> starts{};
  int parts = 0;
  std::size_t first = 0;
  while (first < 8 && same[first])
    ++first;
  if (first == 8) return;  // the whole ring: nothing is cut
  // Around from a place not of the old label, back to it, which closes the last run.
  bool inRun = false;
  bool runHasEdge = false;
  for (std::size_t step = 1; step <= 8; ++step) {
    const std::size_t k = (first + step) % 8;
    if (same[k]) {
      if (!inRun) runHasEdge = false;
      inRun = true;
      if (k % 2 == 0 && !runHasEdge) {
        runHasEdge = true;
        starts[static_cast<std::size_t>(parts)] =
            (row + kRing[k][0]) * width_ + column + kRing[k][1];
      }
    } else {
      if (inRun && runHasEdge) ++parts;
      inRun = false;
    }
  }
  if (parts <= 1) return;

  // Searches from every part at once, a cell each in turn; parts that meet are one. They stop
  // when one part is left unexhausted, or one part in all.
  if (searchMark_ > UINT32_MAX - 8) {
    std::fill(reached_.begin(), reached_.end(), 0);
    searchMark_ = 0;
  }
  const std::uint32_t base = searchMark_ + 1;
  searchMark_ += 4;
  std::array<int, 4> joinedTo = {0, 1, 2, 3};
  const auto partOf = [&](int part) {
    while (joinedTo[static_cast<std::size_t>(part)] != part)
      part = joinedTo[static_cast<std::size_t>(part)];
    return part;
  };
  std::array<std::size_t, 4> next{};
  for (int p = 0; p < parts; ++p) {
    parts_[p].assign(1, starts[static_cast<std::size_t>(p)]);
    reached_[index(starts[static_cast<std::size_t>(p)])] = base + static_cast<std::uint32_t>(p);
  }
  std::array<std::int32_t, 4> around{};
  for (;;) {
    // Which joined parts are still searching.
    std::array<bool, 4> searching{};
    int groups = 0;
    int stillSearching = 0;
    for (int p = 0; p < parts; ++p) {
      if (partOf(p) == p) ++groups;
      if (next[static_cast<std::size_t>(p)] < parts_[p].size())
        searching[static_cast<std::size_t>(partOf(p))] = true;
    }
    for (int p = 0; p < parts; ++p)
      stillSearching += partOf(p) == p && searching[static_cast<std::size_t>(p)] ? 1 : 0;
    if (groups == 1) return;  // every part meets every other: the region holds
    if (stillSearching <= 1) break;
    for (int p = 0; p < parts; ++p) {
      std::size_t& at = next[static_cast<std::size_t>(p)];
      if (at == parts_[p].size()) continue;
      const std::int32_t from = parts_[p][at++];
      for (int k = 0, n = neighbours(from, around.data()); k < n; ++k) {
        const std::int32_t to = around[static_cast<std::size_t>(k)];
        if (labels_[index(to)] != oldLabel) continue;
        const std::uint32_t mark = reached_[index(to)];
        if (mark >= base && mark < base + 4) {
          const int other = partOf(static_cast<int>(mark - base));
          const int mine = partOf(p);
          if (other != mine)
            joinedTo[static_cast<std::size_t>(std::max(other, mine))] = std::min(other, mine);
          continue;
        }
        reached_[index(to)] = base + static_cast<std::uint32_t>(p);
        parts_[p].push_back(to);
      }
    }
  }
  // The region is cut. Every exhausted group is a whole part of it; the one still searching
  // (or, when all are exhausted, the largest) keeps the region's number.
  std::array<std::size_t, 4> reached{};
  std::array<bool, 4> exhausted{true, true, true, true};
  for (int p = 0; p < parts; ++p) {
    reached[static_cast<std::size_t>(partOf(p))] += parts_[p].size();
    if (next[static_cast<std::size_t>(p)] < parts_[p].size())
      exhausted[static_cast<std::size_t>(partOf(p))] = false;
  }
  int keeps = -1;
  for (int p = 0; p < parts && keeps < 0; ++p) {
    if (partOf(p) == p && !exhausted[static_cast<std::size_t>(p)]) keeps = p;
  }
  for (int p = 0; p < parts; ++p) {
    if (partOf(p) == p && (keeps < 0 || (exhausted[static_cast<std::size_t>(keeps)] &&
                                         reached[static_cast<std::size_t>(p)] >
                                             reached[static_cast<std::size_t>(keeps)])))
      keeps = p;
  }
  for (int group = 0; group < parts; ++group) {
    if (partOf(group) != group || group == keeps) continue;
    const std::int32_t split = newRegion();
    std::int64_t population = 0;
    std::int32_t size = 0;
    for (int p = 0; p < parts; ++p) {
      if (partOf(p) != group) continue;
      for (const std::int32_t c : parts_[p]) {
        setRegionOf(c, split);
        population += populations_[index(c)];
        ++size;
      }
    }
    setRegion(split, population, size);
    const Region rest = regions_[index(region)];
    setRegion(region, rest.population - population, rest.size - size);
  }
}

// The cell joins its new label's regions around it: the largest takes the others in, and the
// cell; with none around, the cell is a region of its own.
void RegionTracker::joinNeighbours(std::int32_t cell, std::int32_t label) {
  std::array<std::int32_t, 4> around{};
  std::array<std::int32_t, 4> joined{};
  std::array<std::int32_t, 4> from{};
  int count = 0;
  for (int k = 0, n = neighbours(cell, around.data()); k < n; ++k) {
    const std::int32_t next = around[static_cast<std::size_t>(k)];
    if (labels_[index(next)] != label) continue;
    const std::int32_t region = regionOf_[index(next)];
    if (std::find(joined.begin(), joined.begin() + count, region) != joined.begin() + count)
      continue;
    joined[static_cast<std::size_t>(count)] = region;
    from[static_cast<std::size_t>(count++)] = next;
  }
  const std::int64_t population = populations_[index(cell)];
  if (count == 0) {
    const std::int32_t region = newRegion();
    setRegionOf(cell, region);
    setRegion(region, population, 1);
    return;
  }
  int largest = 0;
  for (int k = 1; k < count; ++k) {
    if (regions_[index(joined[static_cast<std::size_t>(k)])].size >
        regions_[index(joined[static_cast<std::size_t>(largest)])].size)
      largest = k;
  }
  const std::int32_t into = joined[static_cast<std::size_t>(largest)];
  Region grown = regions_[index(into)];
  for (int k = 0; k < count; ++k) {
    if (k == largest) continue;
    const std::int32_t region = joined[static_cast<std::size_t>(k)];
    const Region taken = regions_[index(region)];
    moveCells(from[static_cast<std::size_t>(k)], region, into);
    grown.population += taken.population;
    grown.size += taken.size;
    freeRegion(region);
  }
  setRegionOf(cell, into);
  setRegion(into, grown.population + population, grown.size + 1);
}

void RegionTracker::moveCells(std::int32_t start, std::int32_t from, std::int32_t to) {
  std::vector<std::int32_t>& stack = parts_[0];
  stack.assign(1, start);
  setRegionOf(start, to);
  std::array<std::int32_t, 4> around{};
  while (!stack.empty()) {
    const std::int32_t cell = stack.back();
    stack.pop_back();
    for (int k = 0, n = neighbours(cell, around.data()); k < n; ++k) {
      const std::int32_t next = around[static_cast<std::size_t>(k)];
      if (regionOf_[index(next)] != from) continue;
      setRegionOf(next, to);
      stack.push_back(next);
    }
  }
}

}  // namespace pelvano

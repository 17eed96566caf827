// The least and the largest of a set of numbers kept by index, each changed in logarithmic
// time: a tournament tree over the indices, with a place left empty for an index not in use.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace pelvano {

class MinMaxTree {
 public:
  // Sets the number at `index` (any index from 0; the tree grows to hold it).
  void set(std::size_t index, std::int64_t value) { place(index, value, value); }
  // Leaves `index` empty: it counts for neither end.
  void clear(std::size_t index) { place(index, kNone, -kNone); }

  // The least and largest numbers set; kNone and -kNone when none is.
  std::int64_t least() const { return leaves_ == 0 ? kNone : least_[1]; }
  std::int64_t largest() const { return leaves_ == 0 ? -kNone : largest_[1]; }

  static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();

 private:
  void place(std::size_t index, std::int64_t low, std::int64_t high) {
    if (index >= leaves_) grow(index + 1);
    std::size_t node = leaves_ + index;
    least_[node] = low;
    largest_[node] = high;
    for (node /= 2; node >= 1; node /= 2) {
      least_[node] = std::min(least_[2 * node], least_[2 * node + 1]);
      largest_[node] = std::max(largest_[2 * node], largest_[2 * node + 1]);
    }
  }

  // Room for `count` leaves at least, twice as many as before, the numbers set kept.
  void grow(std::size_t count) {
    std::size_t leaves = std::max<std::size_t>(leaves_, 1);
    while (leaves < count)
      leaves *= 2;
    std::vector<std::int64_t> least(2 * leaves, kNone);
    std::vector<std::int64_t> largest(2 * leaves, -kNone);
    std::copy_n(least_.begin() + static_cast<std::ptrdiff_t>(leaves_), leaves_,
                least.begin() + static_cast<std::ptrdiff_t>(leaves));
    std::copy_n(largest_.begin() + static_cast<std::ptrdiff_t>(leaves_), leaves_,
                largest.begin() + static_cast<std::ptrdiff_t>(leaves));
    for (std::size_t node = leaves - 1; node >= 1; --node) {
      least[node] = std::min(least[2 * node], least[2 * node + 1]);
      largest[node] = std::max(largest[2 * node], largest[2 * node + 1]);
    }
    least_ = std::move(least);
    largest_ = std::move(largest);
    leaves_ = leaves;
  }

  std::size_t leaves_ = 0;
  std::vector<std::int64_t> least_;  // node k's children are 2k and 2k + 1; leaves from leaves_
  std::vector<std::int64_t> largest_;
};

}  // namespace pelvano

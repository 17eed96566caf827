// Regions grown from random seeds, as contestants' local searches leave them: irregular
// shapes, sizes far apart. The benchmark's workloads and its tracker's grids alike.
#pragma once

#include <cmath>
#include <random>
#include <vector>

namespace bench {

// Each cell's region in a grid of `width` by `height`, row by row: `regions` seeds at random
// cells, each growing into a random cell of its frontier in turn, chosen with a weight of its own
// (so sizes end far apart), until the grid is full. Every region is connected, so there are exactly
// `regions` of them.
inline std::vector<int> grownRegions(int width, int height, int regions, std::mt19937& random) {
  const int cells = width * height;
  std::vector<int> owner(static_cast<std::size_t>(cells), -1);
  std::vector<std::vector<int>> frontier(static_cast<std::size_t>(regions));
  std::vector<double> weights;
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int r = 0; r < regions; ++r)
    weights.push_back(std::pow(unit(random), 4.0) + 1e-3);
  std::discrete_distribution<int> pick(weights.begin(), weights.end());
  int claimed = 0;
  const auto claim = [&](int cell, int region) {
    owner[static_cast<std::size_t>(cell)] = region;
    ++claimed;
    const int row = cell / width;
    const int column = cell % width;
    auto& edge = frontier[static_cast<std::size_t>(region)];
    if (row > 0) edge.push_back(cell - width);
    if (row + 1 < height) edge.push_back(cell + width);
    if (column > 0) edge.push_back(cell - 1);
    if (column + 1 < width) edge.push_back(cell + 1);
  };
  for (int r = 0; r < regions;) {
    const int cell = static_cast<int>(random() % static_cast<unsigned>(cells));
    if (owner[static_cast<std::size_t>(cell)] < 0) claim(cell, r++);
  }
  for (long tries = 0; claimed < cells && tries < 40L * cells; ++tries) {
    const int region = pick(random);
    auto& edge = frontier[static_cast<std::size_t>(region)];
    while (!edge.empty()) {
      const std::size_t at = random() % edge.size();
      const int cell = edge[at];
      edge[at] = edge.back();
      edge.pop_back();
      if (owner[static_cast<std::size_t>(cell)] < 0) {
        claim(cell, region);
        break;
      }
    }
  }
  // What the weighted growth left is taken by a neighbour's region, until none is left.
  while (claimed < cells) {
    for (int cell = 0; cell < cells; ++cell) {
      if (owner[static_cast<std::size_t>(cell)] >= 0) continue;
      const int row = cell / width;
      const int column = cell % width;
      const int neighbours[4] = {row > 0 ? cell - width : -1, row + 1 < height ? cell + width : -1,
                                 column > 0 ? cell - 1 : -1, column + 1 < width ? cell + 1 : -1};
      for (const int next : neighbours) {
        if (next >= 0 && owner[static_cast<std::size_t>(next)] >= 0) {
          owner[static_cast<std::size_t>(cell)] = owner[static_cast<std::size_t>(next)];
          ++claimed;
          break;
        }
      }
    }
  }
  return owner;
}

}  // namespace bench

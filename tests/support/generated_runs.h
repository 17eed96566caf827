// Tasks and runs made from a seed: cases of varied shapes, blocks that pass and blocks that
// fail each kind of check, for properties that every floor must give alike.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "sample_files.h"

namespace pelvano::test {

// A labelling of a w by h grid with exactly `regions` regions: the cells in snake order (row 0
// left to right, row 1 right to left, ...) cut into `regions` runs, each run a label of its
// own. A run in snake order is always connected.
inline Rows snakeLabels(int w, int h, int regions, std::mt19937& random) {
  const int cells = w * h;
  std::vector<int> cuts;
  for (int c = 1; c < cells; ++c)
    cuts.push_back(c);
  std::shuffle(cuts.begin(), cuts.end(), random);
  cuts.resize(static_cast<std::size_t>(regions - 1));
  std::sort(cuts.begin(), cuts.end());
  Rows labels(static_cast<std::size_t>(h), std::vector<int>(static_cast<std::size_t>(w)));
  // Labels of any size, as contestants write them, up to the largest allowed.
  const int base = static_cast<int>(random() % 3) == 0 ? 999999999 - regions : 0;
  for (int i = 0, run = 0; i < cells; ++i) {
    while (run < regions - 1 && cuts[static_cast<std::size_t>(run)] <= i)
      ++run;
    const int row = i / w;
    const int column = row % 2 == 0 ? i % w : w - 1 - i % w;
    labels[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = base + run;
  }
  return labels;
}

struct GeneratedCase {
  Rows populations;
  int d = 1;
};

// One block as generated: its case, its labels, and how many regions they form.
struct GeneratedBlock {
  int caseNumber = 1;
  Rows labels;
  int regions = 0;
};

// How a generated run ends.
enum class RunEnding {
  kPasses,
  kWrongRegionCount,  // its last block's labels form one region fewer or more than d
  kLetterInARow,      // its last block has a letter in a row
  kShortRow,          // its last block's last row lacks a number
  kUnknownCase,       // its last block names a case the task lacks
};

struct GeneratedRun {
  std::string text;
  std::vector<GeneratedBlock> blocks;  // every block with a grid, the failing one last
  RunEnding ending = RunEnding::kPasses;
  bool passes() const { return ending == RunEnding::kPasses; }
  // Whether it fails inside the grid of its last block.
  bool failsInAGrid() const { return !passes() && ending != RunEnding::kUnknownCase; }
};

inline std::vector<GeneratedCase> generateCases(std::mt19937& random, int count) {
  std::vector<GeneratedCase> cases;
  for (int k = 0; k < count; ++k) {
    const int w = 1 + static_cast<int>(random() % 12);
    const int h = 1 + static_cast<int>(random() % 9);
    GeneratedCase generated;
    generated.populations.assign(static_cast<std::size_t>(h),
                                 std::vector<int>(static_cast<std::size_t>(w)));
    for (auto& row : generated.populations)
      for (int& cell : row)
        cell = static_cast<int>(random() % 1000001);
    generated.d = 1 + static_cast<int>(random() % static_cast<unsigned>(w * h));
    cases.push_back(std::move(generated));
  }
  return cases;
}

inline std::string generatedTaskText(const std::vector<GeneratedCase>& cases) {
  std::vector<Rows> populations;
  std::vector<int> regions;
  for (const GeneratedCase& c : cases) {
    populations.push_back(c.populations);
    regions.push_back(c.d);
  }
  return taskText(populations, regions);
}

// `validBlocks` blocks that pass, then the ending.
inline GeneratedRun generateRun(const std::vector<GeneratedCase>& cases, int validBlocks,
                                RunEnding ending, std::mt19937& random) {
  GeneratedRun run;
  run.text = kSubmissionHeader;
  const auto addBlock = [&](int caseNumber, int regions) {
    const GeneratedCase& c = cases[static_cast<std::size_t>(caseNumber - 1)];
    const int w = static_cast<int>(c.populations[0].size());
    const int h = static_cast<int>(c.populations.size());
    run.blocks.push_back({caseNumber, snakeLabels(w, h, regions, random), regions});
    run.text += std::to_string(caseNumber) + "\n" + rowsText(run.blocks.back().labels);
  };
  const auto anyCase = [&] {
    return 1 + static_cast<int>(random() % static_cast<unsigned>(cases.size()));
  };
  for (int b = 0; b < validBlocks; ++b) {
    const int caseNumber = anyCase();
    addBlock(caseNumber, cases[static_cast<std::size_t>(caseNumber - 1)].d);
  }
  const int caseNumber = anyCase();
  const GeneratedCase& last = cases[static_cast<std::size_t>(caseNumber - 1)];
  const int cells = static_cast<int>(last.populations.size() * last.populations[0].size());
  switch (ending) {
    case RunEnding::kPasses:
      return run;
    case RunEnding::kWrongRegionCount:
      addBlock(caseNumber, last.d < cells ? last.d + 1 : last.d - 1);
      if (last.d == 1 && cells == 1) return run;  // no other count is possible: it passes
      break;
    case RunEnding::kLetterInARow:
      addBlock(caseNumber, last.d);
      run.text[run.text.size() - 2] = 'x';  // the last row's last digit
      break;
    case RunEnding::kShortRow: {
      addBlock(caseNumber, last.d);
      // The last row without its last number (an empty row where it had one).
      const std::size_t rowStart = run.text.find_last_of('\n', run.text.size() - 2) + 1;
      const std::size_t blank = run.text.find_last_of(' ');
      run.text.erase(blank != std::string::npos && blank > rowStart ? blank : rowStart);
      run.text += '\n';
      break;
    }
    case RunEnding::kUnknownCase:
      run.text += std::to_string(cases.size() + 1) + "\n1\n";
      break;
  }
  run.ending = ending;
  return run;
}

}  // namespace pelvano::test

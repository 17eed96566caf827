// Times the library's tracker of regions as a local search uses it, on 300 by 300 cases of
// grown regions (d = 2, 20, 200 and 2,000, populations 0 to 22000): moves of a border cell to
// a neighbour's label, tried from the same grid, and flipped and taken back; and a whole score
// of the grid, for comparison. Writes the cases as a task and their grids as a submission into
// FOLDER for the Python module's timing (bench/tracker_speed.py).
//
//   bench_tracker FOLDER [MOVES]
#include <pelvano/pelvano.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "grown_regions.h"

namespace {

constexpr int kSide = 300;
constexpr int kRegions[] = {2, 20, 200, 2000};

struct Move {
  std::int32_t row;
  std::int32_t column;
  std::int32_t label;
};

// Moves a local search makes: a cell on a region's border takes a neighbour's label.
std::vector<Move> borderMoves(const std::vector<std::int32_t>& labels, std::size_t count,
                              std::mt19937& random) {
  std::vector<Move> moves;
  while (moves.size() < count) {
    const int cell = static_cast<int>(random() % (kSide * kSide));
    const int row = cell / kSide;
    const int column = cell % kSide;
    const int next[4][2] = {
        {row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
    const auto& [r, c] = next[random() % 4];
    if (r < 0 || r >= kSide || c < 0 || c >= kSide) continue;
    const std::int32_t label = labels[static_cast<std::size_t>(r * kSide + c)];
    if (label != labels[static_cast<std::size_t>(cell)]) moves.push_back({row, column, label});
  }
  return moves;
}

template <class Work>
double bestSeconds(Work&& work) {
  double best = 1e9;
  for (int round = 0; round < 3; ++round) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

std::string rowsText(const std::vector<std::int32_t>& cells) {
  std::string text;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      text += std::to_string(cells[static_cast<std::size_t>(row * kSide + column)]);
      text += column + 1 < kSide ? ' ' : '\n';
    }
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::filesystem::path folder = argv[1];
  const std::size_t moveCount = argc > 2 ? std::stoul(argv[2]) : 1000000;
  std::mt19937 random(36);
  std::string task = "Tolvarustepnik\n" + std::to_string(std::size(kRegions)) + "\n";
  std::string submission = "123456\nTolvarustepnik\n";
  std::vector<std::vector<std::int32_t>> grids;
  for (std::size_t k = 0; k < std::size(kRegions); ++k) {
    std::vector<std::int32_t> populations(kSide * kSide);
    for (std::int32_t& population : populations)
      population = static_cast<std::int32_t>(random() % 22001);
    const std::vector<int> owner = bench::grownRegions(kSide, kSide, kRegions[k], random);
    grids.emplace_back(owner.begin(), owner.end());
    task += "\n" + std::to_string(k + 1) + " 300 300 " + std::to_string(kRegions[k]) + "\n" +
            rowsText(populations);
    submission += std::to_string(k + 1) + "\n" + rowsText(grids.back());
  }
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "task.txt", std::ios::binary) << task;
  std::ofstream(folder / "submission.txt", std::ios::binary) << submission;

  const pelvano::lib::Task read = pelvano::lib::Task::fromBytes(task);
  std::printf("%-8s %16s %20s %16s\n", "d", "tries a second", "flips+undos a second",
              "whole score ms");
  for (std::size_t k = 0; k < std::size(kRegions); ++k) {
    const pelvano::lib::Case& testCase = read.at(static_cast<std::int32_t>(k + 1));
    const std::vector<Move> moves = borderMoves(grids[k], moveCount, random);
    pelvano::lib::Tracker tracker(testCase, grids[k]);
    long long checksum = 0;
    const double tries = bestSeconds([&] {
      for (const Move& move : moves)
        checksum += tracker.tryFlip(move.row, move.column, move.label).spread;
    });
    const double flips = bestSeconds([&] {
      for (const Move& move : moves) {
        checksum += tracker.flip(move.row, move.column, move.label).spread;
        tracker.undo();
      }
    });
    constexpr int kScores = 200;
    const double scores = bestSeconds([&] {
      for (int s = 0; s < kScores; ++s)
        checksum += pelvano::lib::score(testCase, grids[k]).spread;
    });
    std::printf("%-8d %16.0f %20.0f %16.3f%s\n", kRegions[k],
                static_cast<double>(moves.size()) / tries,
                static_cast<double>(moves.size()) / flips, scores / kScores * 1000,
                checksum == 0 ? " (no spread?)" : "");
  }
  return 0;
}

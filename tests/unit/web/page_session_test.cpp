// The page's session, natively, as the worker drives it: on generated tasks and runs, its
// reports are the core's, its comparison holds each report's spreads, its best of the runs
// passes with each case's best spread, and its pictures show the scorer's regions; every
// failure is named for what it is.
#include "web/page_session.h"

#include <gtest/gtest.h>

#include <map>
#include <new>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "generated_runs.h"
#include "platform/byte_source.h"

namespace pelvano::test {
namespace {

using nlohmann::json;
using web::CallStatus;
using web::PageSession;

// A run as the core judges it: its report, and each case's lowest spread when it passes.
struct CoreRun {
  std::string report;
  std::map<int, int> lowest;
};
CoreRun coreRun(const std::string& task, const std::string& run) {
  MemoryByteSource taskSource(task);
  MemoryByteSource runSource(run);
  const Evaluation evaluation = evaluateRun(taskSource, runSource);
  CoreRun core{reportText(evaluation), {}};
  for (const CaseResult& result : evaluation.results) {
    const auto [at, added] = core.lowest.emplace(result.caseNumber, result.score);
    if (!added) at->second = std::min(at->second, result.score);
  }
  return core;
}

// The regions a picture shows: each is one coloured path with a tooltip.
int pictureRegions(const std::string& svg) {
  int regions = 0;
  for (std::size_t at = svg.find("<path fill=\"#"); at != std::string::npos;
       at = svg.find("<path fill=\"#", at + 1)) {
    const std::size_t end = svg.find('>', at);
    regions += svg.compare(end, 8, "><title>") == 0 ? 1 : 0;
  }
  return regions;
}

int pictureBlock(const std::string& svg) {
  const std::size_t at = svg.find("data-block=\"");
  EXPECT_NE(at, std::string::npos);
  return std::stoi(svg.substr(at + 12));
}

struct Judgement {
  std::vector<GeneratedCase> cases;
  std::string task;
  std::vector<GeneratedRun> runs;
};

// A task of a few cases and runs of every ending, some past 50 valid blocks.
Judgement generateJudgement(std::mt19937& random) {
  Judgement judgement;
  judgement.cases = generateCases(random, 1 + static_cast<int>(random() % 5));
  judgement.task = generatedTaskText(judgement.cases);
  for (const RunEnding ending :
       {RunEnding::kPasses, RunEnding::kWrongRegionCount, RunEnding::kLetterInARow,
        RunEnding::kShortRow, RunEnding::kUnknownCase, RunEnding::kPasses}) {
    const int valid = static_cast<int>(random() % 3 == 0 ? 48 + random() % 14 : random() % 6);
    judgement.runs.push_back(generateRun(judgement.cases, valid, ending, random));
  }
  return judgement;
}

void expectComparisonHoldsTheRuns(const json& comparison, const std::vector<CoreRun>& runs) {
  for (const json& row : comparison["rows"]) {
    const int caseNumber = row["case"];
    for (std::size_t r = 0; r < runs.size(); ++r) {
      const json& spread = row["cells"][r]["spread"];
      if (runs[r].lowest.contains(caseNumber))
        EXPECT_EQ(spread, runs[r].lowest.at(caseNumber)) << "case " << caseNumber << " run " << r;
      else
        EXPECT_TRUE(spread.is_null()) << "case " << caseNumber << " run " << r;
    }
  }
}

// The best of the runs passes the core's checks, with each case's lowest spread among the runs
// that pass (none when no run passes).
void expectBestHoldsEachCasesBest(const Judgement& judgement, const std::string& best,
                                  const std::vector<CoreRun>& runs) {
  std::map<int, int> expected;
  bool anyPassed = false;
  for (const CoreRun& run : runs) {
    anyPassed = anyPassed || run.report.starts_with("OK\n");
    for (const auto& [caseNumber, spread] : run.lowest) {
      const auto [at, added] = expected.emplace(caseNumber, spread);
      if (!added) at->second = std::min(at->second, spread);
    }
  }
  EXPECT_EQ(best.empty(), !anyPassed);
  EXPECT_EQ(anyPassed ? coreRun(judgement.task, best).lowest : expected, expected);
}

void expectPicturesOfTheFirstBlocks(const PageSession& session, const GeneratedRun& run,
                                    std::int32_t limit) {
  const auto blocks = static_cast<std::int32_t>(run.blocks.size());
  // The first `limit` blocks, and the one whose grid failed wherever it lies.
  std::vector<int> expected;
  for (int b = 1; b <= std::min(limit, blocks); ++b)
    expected.push_back(b);
  if (run.failsInAGrid() && blocks > limit) expected.push_back(blocks);
  std::vector<int> drawn;
  for (const std::string& svg : session.pictures()) {
    drawn.push_back(pictureBlock(svg));
    // A grid read whole shows the scorer's regions.
    const bool readWhole =
        drawn.back() < blocks || run.passes() || run.ending == RunEnding::kWrongRegionCount;
    if (readWhole) {
      EXPECT_EQ(pictureRegions(svg), run.blocks[static_cast<std::size_t>(drawn.back() - 1)].regions)
          << "block " << drawn.back();
    }
  }
  EXPECT_EQ(drawn, expected) << "limit " << limit;
  EXPECT_EQ(session.blockCount(), blocks);
}

TEST(PageSession, JudgesComparesDrawsAndCombinesAsTheCoreDoes) {
  std::mt19937 random(33);
  for (int round = 0; round < 8; ++round) {
    const Judgement judgement = generateJudgement(random);
    PageSession session;
    ASSERT_EQ(session.readTask(judgement.task, 0), CallStatus::kDone);
    ASSERT_TRUE(session.taskPassed());
    std::vector<CoreRun> cores;
    for (std::size_t r = 0; r < judgement.runs.size(); ++r) {
      const GeneratedRun& run = judgement.runs[r];
      cores.push_back(coreRun(judgement.task, run.text));
      ASSERT_EQ(session.judgeRun("run-" + std::to_string(r), run.text, 0, 0), CallStatus::kDone);
      EXPECT_EQ(session.text(), cores.back().report) << run.text;
      EXPECT_EQ(session.text().starts_with("OK\n"), run.passes()) << session.text();
      ASSERT_EQ(session.blocks(r), CallStatus::kDone);
      EXPECT_EQ(session.text().size() > 2, !cores.back().lowest.empty());
    }
    ASSERT_EQ(session.compare(std::nullopt), CallStatus::kDone);
    expectComparisonHoldsTheRuns(json::parse(session.text()), cores);
    std::vector<std::string_view> bytes;
    for (const GeneratedRun& run : judgement.runs)
      bytes.emplace_back(run.text);
    ASSERT_EQ(session.best(bytes), CallStatus::kDone);
    expectBestHoldsEachCasesBest(judgement, session.bestFile(), cores);
    // Every run drawn, with limits from none to past the last block, in both languages.
    for (const GeneratedRun& run : judgement.runs) {
      const auto blocks = static_cast<std::int32_t>(run.blocks.size());
      for (const std::int32_t limit : {0, blocks - 1, blocks + 1, 50}) {
        for (const auto language : {pictures::Language::kEnglish, pictures::Language::kSlovene}) {
          ASSERT_EQ(session.draw(run.text, std::max(limit, 0), language), CallStatus::kDone);
          expectPicturesOfTheFirstBlocks(session, run, std::max(limit, 0));
          EXPECT_EQ(json::parse(session.text()).empty(), !run.failsInAGrid()) << session.text();
        }
      }
    }
  }
}

TEST(PageSession, CellsComparisonsAndANewJudgement) {
  PageSession session;
  ASSERT_EQ(session.readTask(kSmallTask, 0), CallStatus::kDone);
  ASSERT_EQ(session.judgeRun("a", kSmallAnswer, 0, 0), CallStatus::kDone);
  // Cells in and out of the task's grids and cases.
  EXPECT_EQ(session.cell(1, 1, 2), 6);
  EXPECT_EQ(session.cell(1, 0, 0), 1);
  for (const auto& [caseNumber, row, column] : std::vector<std::tuple<int, int, int>>{
           {0, 0, 0}, {2, 0, 0}, {1, 2, 0}, {1, 0, 3}, {1, -1, 0}, {1, 0, -1}, {-5, 0, 0}})
    EXPECT_EQ(session.cell(caseNumber, row, column), -1);
  // A reference table's bests; a table that is none is an answer, not a failure.
  ASSERT_EQ(session.compare("case,spread\n1,3\n"), CallStatus::kDone);
  const json compared = json::parse(session.text());
  EXPECT_EQ(compared["rows"][0]["best"], 3);
  EXPECT_EQ(compared["rows"][0]["reference"], true);
  ASSERT_EQ(session.compare("no table"), CallStatus::kDone);
  EXPECT_TRUE(json::parse(session.text()).contains("error"));
  // A new judgement against the task held forgets the runs and keeps the task.
  ASSERT_EQ(session.forgetRuns(), CallStatus::kDone);
  ASSERT_EQ(session.compare(std::nullopt), CallStatus::kDone);
  EXPECT_TRUE(json::parse(session.text())["verdicts"].empty());
  EXPECT_EQ(session.cell(1, 1, 2), 6);
  ASSERT_EQ(session.judgeRun("again", kSmallAnswer, 0, 0), CallStatus::kDone);
  EXPECT_EQ(session.text(), coreRun(kSmallTask, kSmallAnswer).report);
  // A run asked for that was never judged is the caller's fault, told as the judge's own; the
  // session is then empty, and holds no task to judge against.
  EXPECT_EQ(session.blocks(1), CallStatus::kInternal);
  EXPECT_NE(session.detail(), "");
  EXPECT_EQ(session.forgetRuns(), CallStatus::kInternal);
  // A new task forgets everything: a failed task is every run's report, and nothing is drawn
  // or answered for its cells.
  ASSERT_EQ(session.readTask("Tolvarustepnik\n0\n", 0), CallStatus::kDone);
  EXPECT_FALSE(session.taskPassed());
  ASSERT_EQ(session.judgeRun("b", kSmallAnswer, 0, 0), CallStatus::kDone);
  EXPECT_EQ(session.text(), coreRun("Tolvarustepnik\n0\n", kSmallAnswer).report);
  ASSERT_EQ(session.compare(std::nullopt), CallStatus::kDone);
  EXPECT_EQ(json::parse(session.text())["verdicts"].size(), 1u);
  ASSERT_EQ(session.draw(kSmallAnswer, 50, pictures::Language::kEnglish), CallStatus::kDone);
  EXPECT_TRUE(session.pictures().empty());
  EXPECT_EQ(session.cell(1, 0, 0), -1);
  ASSERT_EQ(session.checkCodes(), CallStatus::kDone);
  EXPECT_GT(json::parse(session.text()).size(), 20u);
}

// A progress report that fails as memory or a fault would, partway through the reading.
// (The task's reading is given no total, and passes.)
template <class Failure>
void failingProgress(double, double total) {
  if (total > 0) throw Failure("forced");
}
template <>
void failingProgress<std::bad_alloc>(double, double total) {
  if (total > 0) throw std::bad_alloc();
}

TEST(PageSession, NamesEveryFailureForWhatItIsAndKeepsTheReport) {
  // Memory running out inside an evaluation: the report the core makes for it, and "too large".
  PageSession memory(failingProgress<std::bad_alloc>);
  ASSERT_EQ(memory.readTask(kSmallTask, 0), CallStatus::kDone);
  EXPECT_EQ(memory.judgeRun("a", kSmallAnswer, 0, 1), CallStatus::kTooLarge);
  EXPECT_EQ(memory.text(), kUnexpectedFailureReport);
  EXPECT_EQ(memory.detail(), kMemoryExhausted);
  // Any other fault: the same report, and the judge's own error with its detail.
  PageSession fault(failingProgress<std::runtime_error>);
  ASSERT_EQ(fault.readTask(kSmallTask, 0), CallStatus::kDone);
  EXPECT_EQ(fault.judgeRun("a", kSmallAnswer, 0, 1), CallStatus::kInternal);
  EXPECT_EQ(fault.text(), kUnexpectedFailureReport);
  EXPECT_EQ(fault.detail(), "forced");
}

}  // namespace
}  // namespace pelvano::test

// The library's interface, C++ and C: its reports are the core's on generated runs and on
// the fuzzers' corpora, its scores the scorer's, its tracker starts where the scorer is, and
// every bad argument is an error, never a score.
#include <gtest/gtest.h>

#include <pelvano/pelvano.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pelvano/pelvano.hpp>
#include <random>
#include <string>
#include <vector>

#include "evaluation/evaluation.h"
#include "generated_runs.h"
#include "platform/byte_source.h"
#include "reference_regions.h"

namespace pelvano::test {
namespace {

// Runs the core's evaluate on both texts held in memory, giving the reference report that every
// library call below must equal byte for byte.
std::string coreReport(std::string_view task, std::string_view submission) {
  MemoryByteSource taskSource(task);
  MemoryByteSource submissionSource(submission);
  return evaluate(taskSource, submissionSource);
}

// Joins the rows in order into one row-major vector, the flat form in which lib::score and
// lib::Tracker take labels.
std::vector<std::int32_t> flat(const Rows& rows) {
  std::vector<std::int32_t> cells;
  for (const auto& row : rows)
    cells.insert(cells.end(), row.begin(), row.end());
  return cells;
}

// Each round makes 1 to 4 cases (1 + round % 4) and checks four kinds of run ending; the report
// must match the core both with a task read once and with the task passed again as bytes.
TEST(Library, ReportsScoresAndTrackersAreTheCoresOnGeneratedRuns) {
  std::mt19937 random(35);
  for (int round = 0; round < 40; ++round) {
    const std::vector<GeneratedCase> cases = generateCases(random, 1 + round % 4);
    const std::string taskText = generatedTaskText(cases);
    const lib::Task task = lib::Task::fromBytes(taskText);
    ASSERT_EQ(task.cases().size(), cases.size());
    for (const RunEnding ending : {RunEnding::kPasses, RunEnding::kWrongRegionCount,
                                   RunEnding::kLetterInARow, RunEnding::kUnknownCase}) {
      const GeneratedRun run = generateRun(cases, round % 7, ending, random);
      const std::string expected = coreReport(taskText, run.text);
      EXPECT_EQ(lib::evaluate(task, lib::Input::bytes(run.text)), expected);
      EXPECT_EQ(lib::evaluate(lib::Input::bytes(taskText), lib::Input::bytes(run.text)), expected);
      for (const GeneratedBlock& block : run.blocks) {
        // Block case numbers count from 1: task.at takes them as they are, while the generated
        // cases are indexed with caseNumber - 1.
        const lib::Case& testCase = task.at(block.caseNumber);
        const std::vector<std::int32_t> labels = flat(block.labels);
        const lib::Score score = lib::score(testCase, labels);
        // The spread is checked against regions worked out afresh from the case's populations and
        // the block's labels, so the scorer is not compared only with the generator's own record.
        const ReferenceRegions fresh = referenceRegions(
            cases[static_cast<std::size_t>(block.caseNumber - 1)].populations, block.labels);
        EXPECT_EQ(score.regions, block.regions);
        EXPECT_EQ(score.spread, fresh.spread());
        const lib::Tracker tracker(testCase, labels);
        EXPECT_EQ(tracker.score(), score);
        // A tracker is valid exactly when its region count equals the case's d.
        EXPECT_EQ(tracker.valid(), block.regions == testCase.d);
      }
    }
  }
}

TEST(Library, ReportsAreTheCoresOnTheFuzzersCorpora) {
  const std::filesystem::path corpus =
      std::filesystem::path(PELVANO_SOURCE_DIR) / "fuzz/corpus/evaluation_fuzzer";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream stream(entry.path(), std::ios::binary);
    const std::string input{std::istreambuf_iterator<char>(stream), {}};
    // A choice byte, the task, "\n%%\n", the submission.
    const std::size_t marker = input.find("\n%%\n");
    // The substring skips the choice byte; with no marker, find gives npos, so marker - 1 is huge,
    // the task runs to the end of the input and the submission is empty.
    const std::string_view task = std::string_view(input).substr(1, marker - 1);
    const std::string_view submission =
        marker == std::string::npos ? "" : std::string_view(input).substr(marker + 4);
    EXPECT_EQ(lib::evaluate(lib::Input::bytes(task), lib::Input::bytes(submission)),
              coreReport(task, submission))
        << entry.path();
    ++files;
  }
  // Stops a wrong corpus path or an empty directory from passing with no files checked.
  EXPECT_GT(files, 10);
}

TEST(Library, TellsEveryFailureForWhatItIs) {
  // A task that fails a check: its code and the report's failure line.
  try {
    (void)lib::Task::fromBytes("Tolvarustepnik\n0\n");
    ADD_FAILURE() << "no check failed";
  } catch (const lib::CheckFailure& failure) {
    EXPECT_EQ(failure.code(), 201);
    // The core's report for a failing task is the failure message, then a line with -1; message()
    // has no trailing line feed.
    EXPECT_EQ(failure.message() + "\n-1\n", coreReport("Tolvarustepnik\n0\n", ""));
  }
  const lib::Task task = lib::Task::fromBytes(kSmallTask);
  const lib::Case& testCase = task.at(1);
  // The small task has no case 2, so asking for it is out_of_range rather than a score.
  EXPECT_THROW((void)task.at(2), std::out_of_range);
  // Labels that are no grid of the case: an error, never a score.
  for (const std::vector<std::int32_t>& labels :
       std::vector<std::vector<std::int32_t>>{{1, 1, 2, 1, 2},
                                              {1, 1, 2, 1, 2, 2, 3},
                                              {1, 1, 2, 1, -1, 2},
                                              {1, 1, 2, 1, 1000000000, 2}}) {
    // Five or seven labels do not match the six that the valid tracker below accepts, and -1 and a
    // billion are refused as labels.
    EXPECT_THROW((void)lib::score(testCase, labels), std::invalid_argument);
    EXPECT_THROW((void)lib::Tracker(testCase, labels), std::invalid_argument);
  }
  lib::Tracker tracker(testCase, std::vector<std::int32_t>{1, 1, 2, 1, 2, 2});
  EXPECT_EQ(tracker.score(), (lib::Score{2, 7}));
  // A bad first coordinate is out_of_range, but a negative new label is invalid_argument.
  EXPECT_THROW((void)tracker.flip(2, 0, 1), std::out_of_range);
  EXPECT_THROW((void)tracker.flip(0, 0, -1), std::invalid_argument);
  EXPECT_THROW((void)tracker.population(99), std::out_of_range);
  EXPECT_EQ(tracker.flip(0, 2, 1), (lib::Score{2, 1}));
  // After the flip, the region holding cell (0, 0) has a population of 10.
  EXPECT_EQ(tracker.population(tracker.regionOf(0, 0)), 1 + 2 + 3 + 4);
  // Only the one successful flip can be undone; the throwing flips left nothing on the undo stack,
  // so the second undo returns false.
  EXPECT_TRUE(tracker.undo());
  EXPECT_FALSE(tracker.undo());
  EXPECT_EQ(tracker.labels(), (std::vector<std::int32_t>{1, 1, 2, 1, 2, 2}));
  // Through C: statuses, never an exception.
  pelvano_error error{PELVANO_OK, 0, nullptr};
  pelvano_task* failed = nullptr;
  // 17 is the text's byte count without a terminator.
  EXPECT_EQ(pelvano_task_read("Tolvarustepnik\n0\n", 17, &failed, &error), PELVANO_CHECK_FAILED);
  EXPECT_EQ(error.code, 201);
  EXPECT_STREQ(error.message,
               "Napaka [Pelvano:201]: v drugi vrstici bi moralo biti stevilo "
               "testnih primerov, ne pa \"0\"");
  pelvano_task* read = nullptr;
  ASSERT_EQ(pelvano_task_read(kSmallTask.data(), kSmallTask.size(), &read, &error), PELVANO_OK);
  EXPECT_EQ(error.message, nullptr);
  const std::int32_t bad[] = {1, 1, 2, 1, 2};
  pelvano_score score{};
  EXPECT_EQ(pelvano_score_labels(read, 1, bad, 5, &score, &error), PELVANO_INVALID_ARGUMENT);
  // Through C, a case number the task lacks is also PELVANO_INVALID_ARGUMENT, where C++ throws
  // out_of_range.
  EXPECT_EQ(pelvano_score_labels(read, 2, bad, 5, &score, &error), PELVANO_INVALID_ARGUMENT);
  char* report = nullptr;
  std::size_t size = 0;
  ASSERT_EQ(
      pelvano_evaluate(read, kSmallAnswer.data(), kSmallAnswer.size(), &report, &size, &error),
      PELVANO_OK);
  EXPECT_EQ(std::string(report, size), "OK\n1\n1 7\n");
  // The report, the error's message and the task are each released by their own call.
  pelvano_free(report);
  pelvano_error_clear(&error);
  pelvano_task_free(read);
}

}  // namespace
}  // namespace pelvano::test

// What the page's worker asks of the core: a judgement reads the task once, judges each run
// against it, compares the runs, draws one run at a time and combines them into the best of
// them. Plain C++, so that the tests and the fuzzers drive it natively as the page does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contest/comparison.h"
#include "evaluation/evaluation.h"
#include "pictures/language.h"
#include "web/progress_source.h"

namespace pelvano::web {

// How a call ended, as the worker tells the page. The numbers are the exports' return values.
enum class CallStatus : int {
  kTooLarge = 0,  // memory ran out: the browser could not hold the files
  kDone = 1,
  kInternal = 2,  // a fault of the judge's own: detail() says what
};

class PageSession {
 public:
  explicit PageSession(ProgressReport progress = nullptr) : progress_(progress) {}

  // Reads and checks the task for the runs that follow, and forgets every earlier run. Its
  // bytes count from 0 of the judgement's `total`.
  CallStatus readTask(std::string_view task, double total);
  // Forgets every run, for a new judgement against the task already read; the judge's own
  // error when no task is held (a failed call leaves the session empty).
  CallStatus forgetRuns();
  // Judges a run against the task as `Pelvano eval` would, its bytes counted from `offset`;
  // text() is then its report. A run the evaluation could not finish (memory, a fault) keeps
  // its report, and the status says why.
  CallStatus judgeRun(std::string name, std::string_view bytes, double offset, double total);
  // text(): the runs compared (comparisonJson), against the bests of the table `reference`
  // where given; {"error": why} when that is no table of bests.
  CallStatus compare(std::optional<std::string_view> reference);
  // text(): run `run`'s scored blocks (blocksJson).
  CallStatus blocks(std::size_t run);
  // Draws a run's first `limit` blocks and the block it failed at; text() is the hints beside
  // its failure (hintsJson). Nothing is drawn for a task that failed.
  CallStatus draw(std::string_view bytes, std::int32_t limit, pictures::Language language);
  // The best of the runs, each run's bytes given again in the order they were judged;
  // bestFile() is the file, text() bestJson.
  CallStatus best(const std::vector<std::string_view>& runs);
  // text(): every check code with its meaning (checkCodesJson).
  CallStatus checkCodes();

  // The population of a cell of case `caseNumber` (row and column from 0); -1 outside the
  // task's cases or grids.
  std::int32_t cell(std::int32_t caseNumber, std::int32_t row, std::int32_t column) const;
  bool taskPassed() const { return task_.outcome.kind == Outcome::Kind::kPassed; }

  // The answer of the last call.
  const std::string& text() const { return text_; }
  // Why the last call did not end kDone; empty when it did.
  const std::string& detail() const { return detail_; }
  const std::string& bestFile() const { return best_; }
  const std::vector<std::string>& pictures() const { return pictures_; }
  // How many blocks the last drawing's evaluation came to.
  std::int32_t blockCount() const { return blocks_; }

 private:
  template <class Work>
  CallStatus guarded(Work&& work);
  CallStatus statusOf(const Outcome& outcome);

  ProgressReport progress_;
  TaskReading task_;
  bool taskHeld_ = false;
  std::vector<contest::Run> runs_;
  std::string text_;
  std::string detail_;
  std::vector<std::string> pictures_;
  std::int32_t blocks_ = 0;
  std::string best_;
};

}  // namespace pelvano::web

/*
 * Answers the page's calls over one task and the runs judged against it. Each call's work goes
 * through guarded, which turns an exception into a CallStatus and replaces the session with a
 * fresh one on the same progress callback. readTask starts over; forgetRuns keeps only the task;
 * judgeRun adds a run that compare, blocks and best then read. Answers wait in text_, best_,
 * pictures_ and blocks_ for the page to fetch.
 */
#include "web/page_session.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "contest/best_of_runs.h"
#include "contest/failure_hints.h"
#include "contest/known_bests.h"
#include "contest/points_rule.h"
#include "pictures/block_picture.h"
#include "pictures/submission_drawing.h"
#include "web/json_text.h"
#include "web/result_json.h"

namespace pelvano::web {

// Runs `work`. Memory running out is the browser's limit (an array past its bounds too: the
// library's length_error); anything else is a fault of the judge's own, told with its
// detail. Either leaves the session empty: what was half made is not shown.
template <class Work>
CallStatus PageSession::guarded(Work&& work) {
  // Cleared first, so a detail from an earlier failure never outlives a call that succeeds.
  detail_.clear();
  const auto failed = [this](CallStatus status, const char* what) {
    *this = PageSession(progress_);
    try {
      detail_ = what;
    } catch (...) {
      // The detail is for people; without memory for it, the status says enough.
    }
    return status;
  };
  try {
    return work();
  } catch (const std::bad_alloc& error) {
    return failed(CallStatus::kTooLarge, error.what());
  } catch (const std::length_error& error) {
    return failed(CallStatus::kTooLarge, error.what());
  } catch (const std::exception& error) {
    return failed(CallStatus::kInternal, error.what());
  } catch (...) {
    return failed(CallStatus::kInternal, "unknown failure");
  }
}

// A run whose evaluation ended unexpectedly keeps its report; the status says why.
CallStatus PageSession::statusOf(const Outcome& outcome) {
  // Any other outcome, a refused submission included, is kDone: the answer itself tells the rest.
  if (outcome.kind != Outcome::Kind::kUnexpected) return CallStatus::kDone;
  detail_ = outcome.reason;
  return outcome.reason == kMemoryExhausted ? CallStatus::kTooLarge : CallStatus::kInternal;
}

CallStatus PageSession::readTask(std::string_view task, double total) {
  return guarded([&] {
    *this = PageSession(progress_);
    ProgressByteSource source(task, 0, total, progress_);
    task_ = pelvano::readTask(source);
    taskHeld_ = true;
    return CallStatus::kDone;
  });
}

CallStatus PageSession::forgetRuns() {
  return guarded([&] {
    if (!taskHeld_) throw std::logic_error("no task is held");
    // Moving the task into a fresh session drops the runs and every other answer at once.
    PageSession fresh(progress_);
    fresh.task_ = std::move(task_);
    fresh.taskHeld_ = true;
    *this = std::move(fresh);
    return CallStatus::kDone;
  });
}

CallStatus PageSession::judgeRun(std::string name, std::string_view bytes, double offset,
                                 double total) {
  return guarded([&] {
    ProgressByteSource source(bytes, offset, total, progress_);
    Evaluation evaluation = evaluateSubmission(task_, source);
    text_ = reportText(evaluation);
    runs_.push_back({std::move(name), std::move(evaluation)});
    // The status is read from the stored evaluation, since the local one was moved into runs_.
    return statusOf(runs_.back().evaluation.outcome);
  });
}

CallStatus PageSession::compare(std::optional<std::string_view> reference) {
  return guarded([&] {
    std::string error;
    // With no reference an empty set of known bests is used; a reference that fails to parse
    // leaves nullopt, and its error is answered as JSON with kDone.
    std::optional<contest::KnownBests> bests = contest::KnownBests{};
    if (reference) bests = contest::parseKnownBests(*reference, error);
    if (!bests) {
      text_ = "{\"error\":" + jsonString(error) + "}";
      return CallStatus::kDone;
    }
    const std::size_t cases = task_.task.cases.size();
    text_ = comparisonJson(
        contest::compareRuns(cases, runs_, *bests, contest::defaultPointsPerCase(cases)));
    return CallStatus::kDone;
  });
}

CallStatus PageSession::blocks(std::size_t run) {
  return guarded([&] {
    // A run number past the runs throws out_of_range, which guarded reports as kInternal, emptying
    // the session.
    if (run >= runs_.size()) throw std::out_of_range("no run " + std::to_string(run));
    text_ = blocksJson(runs_[run].evaluation.results);
    return CallStatus::kDone;
  });
}

CallStatus PageSession::draw(std::string_view bytes, std::int32_t limit,
                             pictures::Language language) {
  return guarded([&] {
    // Cleared first, so when the task did not pass the answer is no pictures, zero blocks and an
    // empty JSON array.
    pictures_.clear();
    blocks_ = 0;
    text_ = "[]";
    if (!taskPassed()) return CallStatus::kDone;
    const auto keep = [this, language](const pictures::BlockPicture& picture) {
      pictures_.push_back(pictures::blockPictureElement(picture, 0, 0, language));
    };
    contest::BlockPlaceWatcher watcher;
    MemoryByteSource source(bytes);
    const pictures::DrawnSubmission drawn =
        pictures::drawSubmission(task_.task, source, keep, limit, &watcher);
    blocks_ = drawn.blocks;
    text_ = hintsJson(contest::failureHints(drawn.evaluation.outcome, watcher.place()));
    return statusOf(drawn.evaluation.outcome);
  });
}

CallStatus PageSession::best(const std::vector<std::string_view>& runs) {
  return guarded([&] {
    // Against a task that failed, no run passes: there is no best of them.
    std::vector<contest::RunFile> files;
    // The page's r-th bytes are paired with the r-th judged run's name; only as many as both lists
    // hold are taken.
    for (std::size_t r = 0; taskPassed() && r < runs.size() && r < runs_.size(); ++r)
      files.push_back({runs_[r].name, runs[r], ""});
    const contest::BestOfRuns best = contest::bestOfRuns(task_.task, files, std::nullopt);
    best_ = best.submission;
    text_ = bestJson(best);
    return CallStatus::kDone;
  });
}

CallStatus PageSession::checkCodes() {
  return guarded([&] {
    text_ = checkCodesJson();
    return CallStatus::kDone;
  });
}

std::int32_t PageSession::cell(std::int32_t caseNumber, std::int32_t row,
                               std::int32_t column) const {
  const auto& cases = task_.task.cases;
  // Case numbers start at 1; -1 answers a task that did not pass, or a case, row or column outside
  // the task.
  if (!taskPassed() || caseNumber < 1 || static_cast<std::size_t>(caseNumber) > cases.size())
    return -1;
  const TestCase& testCase = cases[static_cast<std::size_t>(caseNumber - 1)];
  if (row < 0 || row >= testCase.h || column < 0 || column >= testCase.w) return -1;
  return testCase.populations.row(row)[column];
}

}  // namespace pelvano::web

/*
 * Implements the workbench commands `compare` and `best`. runCompare loads the task and the
 * reference table, then streams each listed submission from its file through evaluateSubmission.
 * It compares the runs and prints the table as CSV or text. runBest refuses an output path that
 * overlaps its inputs before anything is loaded. It then reads every submission whole and lets
 * bestOfRuns assemble one submission from them. That result is judged in memory, written, and
 * judged again from the disk. The exit status follows that last evaluation.
 */
#include "workbench/workbench.h"

#include "contest/best_of_runs.h"
#include "contest/bounded_text.h"
#include "contest/comparison.h"
#include "contest/points_rule.h"
#include "judge/batch.h"
#include "judge/command_inputs.h"
#include "judge/submission_list.h"
#include "judge/task_loading.h"
#include "platform/byte_source.h"
#include "platform/paths.h"
#include "platform/staged_file.h"

namespace pelvano::workbench {
using judge::CommandInputs;
using judge::kBatchFailed;
using judge::kBatchJudged;
using judge::kOutputOverInput;
using judge::listSubmissions;
using judge::loadReference;
using judge::loadTask;
using judge::SubmissionEntry;
using judge::SubmissionList;

int runCompare(const CompareOptions& options, std::ostream& out, std::ostream& err) {
  const TaskReading reading = loadTask(options.task, err);
  if (reading.outcome.kind != Outcome::Kind::kPassed) return kBatchFailed;
  // A nullopt ends the command with kBatchFailed before any submission is listed or judged.
  const std::optional<contest::KnownBests> reference = loadReference(options.reference, err);
  if (!reference) return kBatchFailed;
  const SubmissionList list = listSubmissions(options.submissions);
  // Warnings about the submission list are printed but never stop the command.
  for (const std::string& warning : list.warnings)
    err << "pelvano-judge: " << warning << "\n";
  std::vector<contest::Run> runs;
  for (const SubmissionEntry& entry : list.entries) {
    FileByteSource source(textOf(entry.path));
    // The runs keep the list's order, which is the order the comparison's columns take.
    runs.push_back({entry.name, evaluateSubmission(reading.task, source)});
  }
  const contest::Comparison comparison = contest::compareRuns(
      reading.task.cases.size(), runs, *reference,
      options.pointsPerCase.value_or(contest::defaultPointsPerCase(reading.task.cases.size())));
  out << (options.csv ? contest::comparisonCsv(comparison) : contest::comparisonText(comparison));
  out.flush();
  // The result depends on the stream state after the flush, so a failed write to `out` still
  // yields kBatchFailed.
  return out ? kBatchJudged : kBatchFailed;
}

int runBest(const BestOptions& options, std::ostream& out, std::ostream& err) {
  const SubmissionList list = listSubmissions(options.submissions);
  CommandInputs inputs;
  inputs.add(options.task);
  inputs.add(list);
  // Unlike runCompare, this checks the output path before the task is loaded, since this command
  // writes a file.
  if (inputs.refuse(pathOf(options.out), err)) return kOutputOverInput;
  const TaskReading reading = loadTask(options.task, err);
  if (reading.outcome.kind != Outcome::Kind::kPassed) return kBatchFailed;
  for (const std::string& warning : list.warnings)
    err << "pelvano-judge: " << warning << "\n";
  std::vector<WholeFile> wholes;
  // Reserving up front means no push_back reallocates `wholes`, so each element stays where it was
  // when `files` took its bytes and unreadable text.
  wholes.reserve(list.entries.size());
  std::vector<contest::RunFile> files;
  for (const SubmissionEntry& entry : list.entries) {
    wholes.push_back(readWholeFile(textOf(entry.path)));
    files.push_back({entry.name, wholes.back().bytes, wholes.back().unreadable});
  }
  const contest::BestOfRuns best = contest::bestOfRuns(reading.task, files, options.contestant);
  for (const std::string& note : best.notes)
    err << "pelvano-judge: " << note << "\n";
  // An empty submission means bestOfRuns found no run to build from, and that is the only case
  // stopped here before the in-memory check.
  if (best.submission.empty()) {
    err << "pelvano-judge: no run passes every check; nothing is written\n";
    return kBatchFailed;
  }
  // The result must pass as it stands (a --contestant that fails line 1's check does not)
  // before it replaces anything.
  MemoryByteSource candidate(best.submission);
  // Judging the candidate from memory first means a failing result never reaches options.out.
  const Evaluation check = evaluateSubmission(reading.task, candidate);
  if (check.outcome.kind != Outcome::Kind::kPassed) {
    err << "pelvano-judge: the best of the runs would fail: "
        << contest::boundedFirstLine(check.outcome, contest::kQuoteLimit)
        << "; nothing is written\n";
    return kBatchFailed;
  }
  // writeWholeFile reports success with an empty string, and any other text is the reason shown on
  // `err`.
  if (const std::string failure = writeWholeFile(pathOf(options.out), {best.submission});
      !failure.empty()) {
    err << "pelvano-judge: " << failure << "\n";
    return kBatchFailed;
  }
  // Judged again as written, from the disk.
  FileByteSource written(options.out);
  // The exit status follows this second judgement of the bytes actually on disk, not the in-memory
  // check above.
  const Evaluation again = evaluateSubmission(reading.task, written);
  out << reportText(again) << "\n" << contest::picksText(best);
  out.flush();
  return again.outcome.kind == Outcome::Kind::kPassed ? kBatchJudged : kBatchFailed;
}

}  // namespace pelvano::workbench

/*
 * Judges every listed submission against one task on several threads and writes the results as one
 * output run: a report per submission, two CSV tables and, when asked, the standings. Worker
 * threads take indexes from a JudgingWindow and judge them, and the calling thread collects the
 * evaluations back in list order. So every report, table row and standings entry follows the
 * list's order. Everything is staged, and the run is committed only after the tables commit and
 * after its places are checked once more against the command's inputs.
 */
#include "judge/batch.h"

#include <exception>
#include <thread>

#include "contest/bounded_text.h"
#include "contest/csv.h"
#include "evaluation/evaluation.h"
#include "judge/command_inputs.h"
#include "judge/judging_window.h"
#include "judge/output_run.h"
#include "judge/progress_line.h"
#include "judge/standings.h"
#include "judge/submission_list.h"
#include "judge/task_loading.h"
#include "judge/verdict.h"
#include "platform/byte_source.h"
#include "platform/paths.h"
#include "platform/staged_file.h"

namespace pelvano::judge {
namespace fs = std::filesystem;
namespace {

Evaluation judgeOne(const Task& task, const fs::path& path) {
  FileByteSource source(textOf(path));
  return evaluateSubmission(task, source);
}

// The two tables, each staged until the run is complete.
class Tables {
 public:
  // The header rows go into the staged files at once, so each table has its header even when no
  // submission is listed; text_ is one buffer reused for every record.
  explicit Tables(OutputRun& run)
      : summary_(run.stage("summary.csv")), scores_(run.stage("scores.csv")) {
    contest::appendCsvRecord(
        text_, {"submission", "path", "contestant", "verdict", "code", "message", "blocks"});
    summary_.append(text_);
    text_.clear();
    contest::appendCsvRecord(text_, {"submission", "block", "case", "spread"});
    scores_.append(text_);
  }

  void add(const SubmissionEntry& entry, const Evaluation& evaluation) {
    const Outcome& outcome = evaluation.outcome;
    // Only a rejection has a failure code; any other outcome leaves the code empty and takes its
    // message from judgeErrorReason.
    const bool rejected = outcome.kind == Outcome::Kind::kRejected;
    const std::string code = rejected ? std::to_string(outcome.failure.code) : "";
    // The message as the report shows it, its quoted text cut to a field's size.
    const std::string message = rejected
                                    ? contest::boundedMessage(outcome.failure, contest::kQuoteLimit)
                                    : judgeErrorReason(outcome);
    text_.clear();
    contest::appendCsvRecord(text_, {entry.name, textOf(entry.path), evaluation.contestant,
                                     std::string(verdictWord(outcome.kind)), code, message,
                                     std::to_string(evaluation.results.size())});
    summary_.append(text_);
    text_.clear();
    // Blocks are numbered from 1 in the order of the results, beside each result's own case
    // number: results for cases 4 and 9 become blocks 1 and 2.
    std::size_t block = 0;
    for (const CaseResult& result : evaluation.results) {
      contest::appendCsvRecord(
          text_, {entry.name, std::to_string(++block), std::to_string(result.caseNumber),
                  std::to_string(result.score)});
    }
    scores_.append(text_);
  }

  // Completes both tables in the staging folder; what went wrong, or an empty string.
  std::string commit() {
    // summary.csv is committed first; if it fails, scores.csv is left uncommitted and the first
    // failure's text is returned.
    for (StagedFile* table : {&summary_, &scores_}) {
      if (!table->commit()) return table->failure();
    }
    return {};
  }

 private:
  StagedFile summary_;
  StagedFile scores_;
  std::string text_;
};

// How many submissions got each verdict.
struct Tally {
  std::size_t ok = 0;
  std::size_t rejected = 0;
  std::size_t errors = 0;

  void add(Outcome::Kind kind) {
    const std::string_view word = verdictWord(kind);
    // Only the verdict words "ok" and "rejected" have counts of their own; every other word counts
    // as an error.
    ++(word == "ok" ? ok : word == "rejected" ? rejected : errors);
  }
  std::string line() const {
    return "pelvano-judge: " + std::to_string(ok + rejected + errors) +
           " judged: " + std::to_string(ok) + " ok, " + std::to_string(rejected) + " rejected, " +
           std::to_string(errors) + (errors == 1 ? " error" : " errors") + "\n";
  }
};

// Each worker captures task, entries and window by reference, so every thread must be joined
// before any of them goes out of scope. runBatch joins them inside the block that holds the
// window. A worker stops once take() yields no index.
void judgeInParallel(const Task& task, const std::vector<SubmissionEntry>& entries,
                     JudgingWindow<Evaluation>& window, unsigned jobs,
                     std::vector<std::thread>& workers) {
  for (unsigned job = 0; job < jobs; ++job) {
    workers.emplace_back([&] {
      while (const std::optional<std::size_t> index = window.take()) {
        window.finish(*index, judgeOne(task, entries[*index].path));
      }
    });
  }
}

// The four files are staged in this order; the first that fails to write ends the loop, and the
// files after it are not staged.
bool writeStandings(OutputRun& run, const Standings& standings, std::ostream& err) {
  const Standings::Files files = standings.write();
  for (const auto& [name, text] : {std::pair{"best.csv", &files.best},
                                   {"points.csv", &files.points},
                                   {"standings.csv", &files.standings},
                                   {"standings.html", &files.page}}) {
    if (!writeFileOrTell(run.stage(name), *text, err)) return false;
  }
  return true;
}

bool writeReport(OutputRun& run, const SubmissionEntry& entry, const Evaluation& evaluation,
                 std::ostream& err) {
  // Written from its pieces: a message quoting a huge line is not copied again.
  const ReportPieces pieces = reportPieces(evaluation);
  const std::string failure = writeWholeFile(run.stage("reports/" + entry.name + ".txt"),
                                             {pieces.head, pieces.message, pieces.tail});
  if (!failure.empty()) err << "pelvano-judge: " << failure << "\n";
  return failure.empty();
}

}  // namespace

// Inputs are registered before anything is read, so an output naming one is refused with nothing
// written; any later failure gives kBatchFailed, and a full run gives kBatchJudged.
int runBatch(const BatchOptions& options, std::ostream& err) {
  const SubmissionList list = listSubmissions(options.submissions);
  CommandInputs inputs;
  inputs.add(options.task);
  inputs.add(options.reference);
  inputs.add(list);
  if (inputs.refuse(options.out, err)) return kOutputOverInput;
  const TaskReading reading = loadTask(options.task, err);
  if (reading.outcome.kind != Outcome::Kind::kPassed) return kBatchFailed;

  const std::optional<contest::KnownBests> reference = loadReference(options.reference, err);
  if (!reference) return kBatchFailed;
  const auto caseCount = static_cast<std::int32_t>(reading.task.cases.size());
  // Without a given value the points are shared equally among the cases: 4 cases give 25 points
  // each.
  Standings standings({caseCount, options.pointsPerCase.value_or(100.0 / caseCount), *reference,
                       options.byContestant});

  for (const std::string& warning : list.warnings)
    err << "pelvano-judge: warning: " << warning << "\n";
  const std::vector<SubmissionEntry>& entries = list.entries;

  OutputRun run(options.out);
  run.addFolder("reports");
  if (!run.ok()) {
    err << "pelvano-judge: " << run.failure() << "\n";
    return kBatchFailed;
  }
  Tables tables(run);
  Tally tally;
  int status = kBatchJudged;
  {
    // Finished submissions wait for their turn in a window a few times the threads' number,
    // so memory does not grow with the count of submissions.
    JudgingWindow<Evaluation> window(entries.size(), std::size_t{4} * options.jobs);
    std::vector<std::thread> workers;
    judgeInParallel(reading.task, entries, window, options.jobs, workers);
    ProgressLine progress(err, entries.size(), options.progress);
    // Collecting in list order keeps every output in list order whatever order the threads finish
    // in. A judging error marks the status failed, but the submission is still tallied and entered
    // in every table.
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Evaluation judged = window.collect(i);
      if (!writeReport(run, entries[i], judged, err)) status = kBatchFailed;
      if (const std::string reason = judgeErrorReason(judged.outcome); !reason.empty()) {
        // The progress line is finished before the error line is written to the same stream.
        progress.finish();
        err << "pelvano-judge: \"" << textOf(entries[i].path)
            << "\" could not be judged: " << reason << "\n";
        status = kBatchFailed;
      }
      tally.add(judged.outcome.kind);
      tables.add(entries[i], judged);
      if (options.standings) {
        standings.add(entries[i].name, judged.contestant, judged.outcome.kind,
                      contest::lowestSpreads(judged.results));
      }
      progress.update(i + 1);
    }
    progress.finish();
    for (std::thread& worker : workers)
      worker.join();
  }
  if (options.standings && !writeStandings(run, standings, err)) status = kBatchFailed;
  std::string failure = tables.commit();
  // Checked again now that everything is staged: a place whose commit would write over or remove
  // an input refuses the whole run before it is committed.
  if (inputs.refuse(run, err)) return kOutputOverInput;
  // The run is committed only if both tables committed; the tally line is written even on failure.
  if (failure.empty() && !run.commit()) failure = run.failure();
  if (!failure.empty()) {
    err << "pelvano-judge: " << failure << "\n";
    status = kBatchFailed;
  }
  if (options.tally) err << tally.line();
  return status;
}

}  // namespace pelvano::judge

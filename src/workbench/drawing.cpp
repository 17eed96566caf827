/*
 * Implements `draw`: it judges one submission against a task and writes one SVG per block read
 * plus an index.html, all staged through an OutputRun and made visible together by commit. It
 * refuses an output folder that would overwrite its inputs, both before loading and again before
 * committing. The task must pass its checks before anything is staged. Evaluation calls the
 * `write` lambda for each block picture, which stages the file and records an index entry. Hints
 * then come from the outcome and the place the watcher saw. A failed write or an unreadable
 * submission lowers the status but does not stop the remaining steps.
 */
#include "workbench/drawing.h"

#include <limits>
#include <optional>
#include <vector>

#include "contest/bounded_text.h"
#include "contest/failure_hints.h"
#include "evaluation/evaluation.h"
#include "judge/command_inputs.h"
#include "judge/output_run.h"
#include "judge/task_loading.h"
#include "pictures/block_picture.h"
#include "pictures/index_page.h"
#include "pictures/picture_words.h"
#include "pictures/submission_drawing.h"
#include "pictures/svg_elements.h"
#include "platform/paths.h"

namespace pelvano::workbench {
using judge::CommandInputs;
using judge::kOutputOverInput;
using judge::loadTask;
using judge::OutputRun;
using judge::writeFileOrTell;
namespace fs = std::filesystem;
using pictures::BlockPicture;
using pictures::IndexEntry;
namespace {

// For example, block 2 of case 5 is named "block-2-case-5.svg".
std::string pictureFileName(const BlockPicture& picture) {
  return "block-" + std::to_string(picture.block) + "-case-" + std::to_string(picture.caseNumber) +
         ".svg";
}

}  // namespace

int runDraw(const std::string& taskPath, const std::string& submissionPath, const fs::path& out,
            pictures::Language language, std::ostream& err) {
  CommandInputs inputs;
  inputs.add(taskPath);
  inputs.add(submissionPath);
  // This check happens before the task is read, so an output folder that overlaps an input returns
  // kOutputOverInput with nothing loaded or staged.
  if (inputs.refuse(out, err)) return kOutputOverInput;
  const TaskReading reading = loadTask(taskPath, err);
  if (reading.outcome.kind != Outcome::Kind::kPassed) return kDrawFailed;
  OutputRun run(out);
  if (!run.ok()) {
    err << "pelvano-judge: " << run.failure() << "\n";
    return kDrawFailed;
  }

  // The status only ever moves from kDrawn to kDrawFailed, so later steps still stage the index
  // and commit after an earlier failure.
  int status = kDrawn;
  std::vector<IndexEntry> entries;
  const auto write = [&](const BlockPicture& picture) {
    const std::string file = pictureFileName(picture);
    if (!writeFileOrTell(run.stage(file), pictures::drawBlockPicture(picture, language), err)) {
      status = kDrawFailed;
    }
    // The entry is recorded even when its SVG failed to write, so the index lists every block
    // drawn.
    entries.push_back({file, pictures::caption(picture, language), pictures::pictureWidth(picture),
                       pictures::pictureHeight(picture)});
  };
  contest::BlockPlaceWatcher watcher;
  // Read whole: the hints look at the bytes of the line a failure lies in.
  const WholeFile bytes = readWholeFile(submissionPath);
  MemoryByteSource submission(bytes.bytes);
  Evaluation evaluation =
      pictures::drawSubmission(reading.task, submission, write,
                               std::numeric_limits<std::int32_t>::max(), &watcher)
          .evaluation;
  // The kind is overwritten after evaluation, so the report and the hints below both see
  // kUnreadable rather than whatever the partial bytes led to.
  if (!bytes.unreadable.empty()) {
    evaluation.outcome.kind = Outcome::Kind::kUnreadable;
    err << "pelvano-judge: the submission \"" << submissionPath << "\" " << bytes.unreadable
        << "\n";
    status = kDrawFailed;
  }
  std::vector<std::string> hints;
  for (const contest::Hint& hint : contest::failureHints(evaluation.outcome, watcher.place())) {
    hints.push_back(language == pictures::Language::kSlovene ? hint.slovene : hint.english);
  }
  const std::string page = pictures::indexPage(
      textOf(pathOf(submissionPath).filename()),
      contest::boundedReport(evaluation, contest::kJudgeMessageLimit), hints, entries, language);
  if (!writeFileOrTell(run.stage("index.html"), page, err)) status = kDrawFailed;
  // The inputs are checked again against what was staged, just before commit.
  if (inputs.refuse(run, err)) return kOutputOverInput;
  if (!run.commit()) {
    err << "pelvano-judge: " << run.failure() << "\n";
    status = kDrawFailed;
  }
  return status;
}

}  // namespace pelvano::workbench

/*
 * Runs the package format's output validator and its input validator over tasks read by the
 * judge's loaders. runValidator loads the task and, when scoring, reads the jury's bests. It then
 * evaluates the submission and writes judgemessage.txt, then teammessage.txt, and for an accepted
 * scoring run score.txt. It returns 42 or 43 only when every write it needs has succeeded.
 * parseValidatorFlags turns the words after the feedback directory into those scoring options, and
 * checkTask judges a task file alone.
 */
#include "systems/validator.h"

#include <cstdio>

#include "contest/bounded_text.h"
#include "evaluation/evaluation.h"
#include "judge/output_run.h"
#include "judge/task_loading.h"
#include "judge/verdict.h"
#include "systems/jury_check.h"
#include "systems/strict_task.h"

namespace pelvano::systems {
using judge::judgeErrorReason;
using judge::loadTask;
using judge::writeFileOrTell;
namespace {

// The team's points against the jury's spreads, and a table of them for the judge.
struct Scored {
  double points = 0;
  std::string table;
};

// Sets the team's spreads from lowestSpreads against the jury's, then lists one line per case,
// with "-" for a case the team has no spread in. The limit is checked before each line is added,
// so the table can pass kJudgeMessageLimit by one line; the total line is added either way.
Scored score(const std::vector<contest::CaseSpread>& jury, const std::deque<CaseResult>& results,
             double pointsPerCase) {
  const contest::PointsAgainstBests against =
      contest::scoreAgainstBests(jury, contest::lowestSpreads(results));
  Scored scored{against.points(pointsPerCase), "\ncase team-spread jury-spread points\n"};
  for (const contest::CasePoints& points : against.cases) {
    if (scored.table.size() >= contest::kJudgeMessageLimit) break;
    scored.table += std::to_string(points.caseNumber) + ' ' +
                    (points.spread ? std::to_string(*points.spread) : "-") + ' ' +
                    std::to_string(points.best) + ' ' +
                    contest::formatPoints(pointsPerCase * points.ratio) + '\n';
  }
  if (scored.table.size() >= contest::kJudgeMessageLimit) scored.table += "[table cut]\n";
  scored.table += "total " + contest::formatPoints(scored.points) + '\n';
  return scored;
}

}  // namespace

// Walks the words once. "score" counts anywhere, and each "points" takes the next word as its
// number, which then is never read as a flag; a later "points" overwrites an earlier one. E.g.
// {"points", "2.5", "score"}: i=0 parses "2.5", i steps to 2, and "score" is seen.
std::optional<ValidatorFlags> parseValidatorFlags(const std::vector<std::string>& words,
                                                  std::string& error) {
  ValidatorFlags flags;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "score") flags.score = true;
    if (words[i] != "points") continue;
    flags.pointsPerCase =
        i + 1 < words.size() ? contest::parsePointsPerCase(words[i + 1]) : std::optional<double>();
    if (!flags.pointsPerCase) {
      // The offending word is quoted only when there is one; "points" as the last word gets the
      // message alone.
      error =
          "the validator flag points needs a plain decimal number above 0 and at most 1000000 "
          "after it" +
          (i + 1 < words.size() ? ", not \"" + words[i + 1] + "\"" : "");
      return std::nullopt;
    }
    ++i;
  }
  // Checked only after every word is seen, so "score" may come before or after "points".
  if (flags.pointsPerCase && !flags.score) {
    error = "the validator flag points goes with the flag score";
    return std::nullopt;
  }
  return flags;
}

int runValidator(const std::string& inputPath, ByteSource& submission,
                 const std::filesystem::path& feedbackDir, std::ostream& err,
                 const std::optional<ValidatorScoring>& scoring) {
  const TaskReading reading = loadTask(inputPath, err);
  // Anything but a task that loaded and passed its checks is a judge error, before the jury's
  // answer or the submission is read.
  if (reading.outcome.kind != Outcome::Kind::kPassed) return kValidatorJudgeError;
  std::optional<std::vector<contest::CaseSpread>> jury;
  if (scoring) {
    std::string reason;
    jury = readJuryBests(reading.task, scoring->answerPath, reason);
    // In scoring mode, a jury answer that cannot serve as bests is the jury's fault: a judge error
    // with the reason, and no feedback is written.
    if (!jury) {
      err << "pelvano-judge: " << reason << "\n";
      return kValidatorJudgeError;
    }
  }

  const Evaluation evaluation = evaluateSubmission(reading.task, submission);
  // Feedback of bounded size, whatever the submission quotes: a contest system stores it.
  std::string judgeMessage = contest::boundedReport(evaluation, contest::kJudgeMessageLimit);
  Scored scored;
  // A rejected or unreadable submission gets no table and no points, even in scoring mode.
  if (jury && evaluation.outcome.kind == Outcome::Kind::kPassed) {
    scored = score(*jury, evaluation.results,
                   scoring->pointsPerCase.value_or(contest::defaultPointsPerCase(jury->size())));
    judgeMessage += scored.table;
  }
  // The judge's message is written for every outcome, and its success is kept. A failure of this
  // write or a later one leaves the switch by break and ends in the judge error below.
  const bool judgeWritten = writeFileOrTell(feedbackDir / "judgemessage.txt", judgeMessage, err);
  switch (evaluation.outcome.kind) {
    case Outcome::Kind::kPassed:
      // The team gets the report without the score table, so the spreads and points show only in
      // the judge's message.
      if (!writeFileOrTell(feedbackDir / "teammessage.txt",
                           contest::boundedReport(evaluation, contest::kJudgeMessageLimit), err) ||
          !judgeWritten) {
        break;
      }
      // A scoring validator always writes its score: without score.txt, an accepted
      // submission would get full marks.
      if (jury && !writeFileOrTell(feedbackDir / "score.txt",
                                   contest::formatPoints(scored.points) + '\n', err)) {
        break;
      }
      return kValidatorAccepted;
    case Outcome::Kind::kRejected:
      // A rejected team sees only the failure line, its quoted text cut to kQuoteLimit.
      if (!writeFileOrTell(
              feedbackDir / "teammessage.txt",
              contest::boundedFirstLine(evaluation.outcome, contest::kQuoteLimit) + '\n', err) ||
          !judgeWritten) {
        break;
      }
      return kValidatorWrongAnswer;
    case Outcome::Kind::kUnreadable:
    case Outcome::Kind::kUnexpected:
      err << "pelvano-judge: " << judgeErrorReason(evaluation.outcome) << "\n";
      break;
  }
  return kValidatorJudgeError;
}

// With strict, the file is read whole first and the task is parsed from that copy, so
// strictFormFault checks the same bytes the reader saw. Without it, bytes stays empty and the
// reader reads straight from the file.
int checkTask(FileByteSource& task, const std::string& name, bool strict, std::ostream& err) {
  // The strict form needs the bytes after the last case too, which the reader leaves unread.
  WholeFile bytes;
  std::optional<MemoryByteSource> whole;
  if (strict) {
    bytes = readWhole(task);
    if (!bytes.unreadable.empty()) {
      err << "pelvano-judge: the task file " << name << " " << bytes.unreadable << "\n";
      return kValidatorJudgeError;
    }
    whole.emplace(bytes.bytes);
  }
  const TaskReading reading = whole ? readTask(*whole) : readTask(task);
  switch (reading.outcome.kind) {
    case Outcome::Kind::kUnreadable:
      err << "pelvano-judge: the task file " << name << " " << reading.outcome.reason << "\n";
      return kValidatorJudgeError;
    case Outcome::Kind::kPassed:
      // The strict fault is sought only once the task passes; an empty string means no fault, and
      // non-strict runs always take the empty one.
      if (const std::string fault = strict ? strictFormFault(bytes.bytes, reading.task) : "";
          !fault.empty()) {
        err << "pelvano-judge: the task file " << name << " is not in the strict form: " << fault
            << "\n";
        return kValidatorWrongAnswer;
      }
      return kValidatorAccepted;
    case Outcome::Kind::kRejected:
      err << "pelvano-judge: the task file " << name << " fails its checks: "
          << contest::boundedFirstLine(reading.outcome, contest::kQuoteLimit) << "\n";
      return kValidatorWrongAnswer;
    // An unexpected outcome falls through to the generic cannot-be-read line and a judge error.
    case Outcome::Kind::kUnexpected:
      break;
  }
  err << "pelvano-judge: the task file " << name << " cannot be read: " << reading.outcome.reason
      << "\n";
  return kValidatorJudgeError;
}

}  // namespace pelvano::systems

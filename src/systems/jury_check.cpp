/*
 * Loads the task and reads the jury's answer as a submission to learn each case's best spread. It
 * then evaluates the contestant's output against the same task and scores it against those bests.
 * checkAgainstJury starts at kJuryError and returns with that kind, and with `reason` as loadTask
 * or readJuryBests left it, whenever it stops before judging. Only a passed or rejected evaluation
 * becomes kJudged, and `scored` is set only when it passed.
 */
#include "systems/jury_check.h"

#include "contest/bounded_text.h"
#include "judge/task_loading.h"
#include "platform/byte_source.h"

namespace pelvano::systems {
using judge::loadTask;

std::optional<std::vector<contest::CaseSpread>> readJuryBests(const Task& task,
                                                              const std::string& answerPath,
                                                              std::string& reason) {
  FileByteSource answer(answerPath);
  // The jury's answer goes through the same evaluation as a contestant's, so it is held to every
  // check of an output.
  const Evaluation jury = evaluateSubmission(task, answer);
  const std::string name = "the jury's answer \"" + answerPath + "\" ";
  if (jury.outcome.kind == Outcome::Kind::kUnreadable) {
    reason = name + jury.outcome.reason;
    return std::nullopt;
  }
  if (jury.outcome.kind != Outcome::Kind::kPassed) {
    reason =
        name + "fails its checks: " + contest::boundedFirstLine(jury.outcome, contest::kQuoteLimit);
    return std::nullopt;
  }
  std::vector<contest::CaseSpread> bests = contest::lowestSpreads(jury.results);
  // One best is needed for each case, so an answer that skips cases is refused here instead of
  // scoring the contestant against a short list.
  if (bests.size() != task.cases.size()) {
    reason = name + "answers " + std::to_string(bests.size()) + " of the task's " +
             std::to_string(task.cases.size()) +
             " cases; the jury's spread of every case is needed";
    return std::nullopt;
  }
  return bests;
}

JuryCheck checkAgainstJury(const std::string& inputPath, const std::string& answerPath,
                           const std::string& outputPath) {
  JuryCheck check;
  const TaskReading reading = loadTask(inputPath, check.reason);
  if (reading.outcome.kind != Outcome::Kind::kPassed) return check;
  // Set as soon as the task loads, before the jury's answer is read, so the points per case can
  // later be derived from it.
  check.caseCount = reading.task.cases.size();
  const auto bests = readJuryBests(reading.task, answerPath, check.reason);
  if (!bests) return check;

  FileByteSource output(outputPath);
  check.evaluation = evaluateSubmission(reading.task, output);
  switch (check.evaluation.outcome.kind) {
    case Outcome::Kind::kUnreadable:
      check.kind = JuryCheck::Kind::kOutputUnreadable;
      check.reason =
          "the contestant's output \"" + outputPath + "\" " + check.evaluation.outcome.reason;
      break;
    case Outcome::Kind::kPassed:
      check.scored =
          contest::scoreAgainstBests(*bests, contest::lowestSpreads(check.evaluation.results));
      // A passed output is scored, then marked judged like a rejected one.
      [[fallthrough]];
    case Outcome::Kind::kRejected:
      check.kind = JuryCheck::Kind::kJudged;
      break;
    // An unexpected failure keeps the kind kJuryError, with its reason prefixed.
    case Outcome::Kind::kUnexpected:
      check.reason = "unexpected failure: " + check.evaluation.outcome.reason;
      break;
  }
  return check;
}

}  // namespace pelvano::systems

/*
 * Registers each parsed command's options on its CLI11 subcommand, all writing into one shared
 * Request, and turns a parsed Request into the call that does the work in the judge, workbench or
 * systems code. The *Options functions run before parsing and the run* functions after it. So a
 * run function reads the fields the parser filled, copies them into the command's own options
 * struct, and checks what CLI11 cannot, such as an empty --out or a --points value. runValidate,
 * runVisualize and runTestlib skip the parser and read the raw words, with the program name first
 * and the command name second. A usage problem leaves as a thrown UsageError.
 */
#include "commands/command_runs.h"

#include <optional>
#include <string_view>

#include "contest/points_rule.h"
#include "pictures/language.h"
#include "platform/byte_source.h"
#include "platform/paths.h"
#include "systems/cms_checker.h"
#include "systems/testlib_checker.h"
#include "systems/validator.h"
#include "systems/visualizer.h"
#include "workbench/drawing.h"

namespace pelvano::commands {
namespace {

// The value of --points, if given: a plain decimal number above 0, at most 1000000.
std::optional<double> pointsOption(std::string_view command, const std::string& value) {
  // An empty value means --points was not given, since the Request field starts empty, so the
  // points a case stay unset (nullopt).
  if (value.empty()) return std::nullopt;
  // Any text that parsePointsPerCase rejects becomes a usage error naming the command and the
  // value, such as batch: --points needs ..., not "abc", instead of falling back to a default.
  const std::optional<double> points = contest::parsePointsPerCase(value);
  if (!points) {
    throw UsageError{std::string(command) +
                     ": --points needs a plain decimal number above 0 and at most 1000000, "
                     "not \"" +
                     value + "\""};
  }
  return points;
}

// Refuses an option given as an empty string, such as --out="", before pathOf turns it into a
// path; the message names the option but not the command.
void refuseEmpty(const std::string& value, const char* what) {
  if (value.empty()) throw UsageError{std::string(what) + " must not be empty"};
}

// The words of a problem package's validator or visualizer: INPUT ANSWER FEEDBACK_DIR, then
// the flags the contest system passes, which are never options of pelvano-judge's own.
struct PackageWords {
  std::string input;
  std::string answer;
  std::string feedbackDir;
  std::vector<std::string> flags;
};
// arguments[0] is the program name and arguments[1] the command, so the three package words start
// at index 2 and five words are the least allowed; all words after them become flags. For example,
// pelvano-judge validate in.txt ans.txt fb score gives input in.txt, feedbackDir fb and flags
// {score}.
PackageWords packageWords(std::string_view command, const std::vector<std::string>& arguments) {
  if (arguments.size() < 5) {
    throw UsageError{std::string(command) + ": INPUT, ANSWER and FEEDBACK_DIR are needed"};
  }
  return {arguments[2], arguments[3], arguments[4], {arguments.begin() + 5, arguments.end()}};
}

}  // namespace

// Every option wrapped in once is also recorded, so that parse refuses it when it appears twice;
// TakeLast only keeps CLI11 from failing on the repeat first. --jobs must lie in 1..1024, and its
// default is set by the caller before parsing.
void batchOptions(Options command, Request& request) {
  command->add_option("TASK", request.batch.task)->required();
  command->add_option("SUBMISSION", request.batch.submissions)->required();
  command.once(command->add_option("--out", request.out)->required());
  command.once(command->add_option("--jobs", request.batch.jobs)->check(CLI::Range(1u, 1024u)));
  command->add_flag("--quiet", request.quiet);
  command.once(command->add_option("--points", request.points));
  command.once(command->add_option("--reference", request.batch.reference));
  command->add_flag("--by-contestant", request.batch.byContestant);
  command->add_flag("--no-standings", request.noStandings);
}

int runBatch(Request& request, const Streams& streams) {
  refuseEmpty(request.out, "--out");
  request.batch.out = pathOf(request.out);
  // The progress line needs a terminal on standard error and no --quiet, while the tally needs
  // only no --quiet.
  request.batch.progress = streams.errIsTerminal && !request.quiet;
  request.batch.tally = !request.quiet;
  request.batch.standings = !request.noStandings;
  // --points is checked before the --no-standings conflict, so a malformed value is reported first
  // even when --no-standings is given.
  request.batch.pointsPerCase = pointsOption("batch", request.points);
  // --no-standings together with any standings option is refused rather than ignored; an empty
  // --reference counts as not given.
  if (request.noStandings &&
      (!request.points.empty() || !request.batch.reference.empty() || request.batch.byContestant)) {
    throw UsageError{"batch: --no-standings takes no --points, --reference or --by-contestant"};
  }
  return judge::runBatch(request.batch, streams.err);
}

void compareOptions(Options command, Request& request) {
  command->add_option("TASK", request.task)->required();
  command->add_option("SUBMISSION", request.compare.submissions)->required();
  command.once(command->add_option("--reference", request.compare.reference));
  command.once(command->add_option("--points", request.points));
  command->add_flag("--csv", request.csv);
}

int runCompare(Request& request, const Streams& streams) {
  // TASK and --csv are parsed into Request fields that other commands share, so they are copied
  // into request.compare here, after parsing.
  request.compare.task = request.task;
  request.compare.csv = request.csv;
  request.compare.pointsPerCase = pointsOption("compare", request.points);
  return workbench::runCompare(request.compare, streams.out, streams.err);
}

void bestOptions(Options command, Request& request) {
  command->add_option("TASK", request.task)->required();
  command->add_option("SUBMISSION", request.compare.submissions)->required();
  command.once(command->add_option("--out", request.out)->required());
  command.once(command->add_option("--contestant", request.contestant));
}

int runBest(Request& request, const Streams& streams) {
  refuseEmpty(request.out, "--out");
  // The contestant stays at its empty default and is set only when --contestant was given with a
  // non-empty value.
  workbench::BestOptions best{request.task, request.compare.submissions, request.out, {}};
  if (!request.contestant.empty()) best.contestant = request.contestant;
  return workbench::runBest(best, streams.out, streams.err);
}

void drawOptions(Options command, Request& request) {
  command->add_option("TASK", request.task)->required();
  command->add_option("SUBMISSION", request.submission)->required();
  command.once(command->add_option("--out", request.out)->required());
  // CLI11 refuses any language but en or sl, and Request starts at en, so languageNamed is only
  // asked for one of those two names.
  command.once(
      command->add_option("--language", request.language)->check(CLI::IsMember({"en", "sl"})));
}

int runDraw(Request& request, const Streams& streams) {
  refuseEmpty(request.out, "--out");
  return workbench::runDraw(request.task, request.submission, pathOf(request.out),
                            *pictures::languageNamed(request.language), streams.err);
}

void checkTaskOptions(Options command, Request& request) {
  // TASK is optional, and extra words are left unparsed instead of making a usage error.
  command->add_option("TASK", request.task);
  command->add_flag("--strict", request.strict);
  command->allow_extras();
}

int runCheckTask(Request& request, const Streams& streams) {
  // Without TASK the task is read from standard input; the second argument names the source in
  // messages, for example "tasks/a.txt" in quotes.
  if (request.task.empty()) {
    FileByteSource task(FileByteSource::StandardInput{});
    return systems::checkTask(task, "on standard input", request.strict, streams.err);
  }
  FileByteSource task(request.task);
  return systems::checkTask(task, "\"" + request.task + "\"", request.strict, streams.err);
}

void cmsOptions(Options command, Request& request) {
  command->add_option("INPUT", request.task)->required();
  command->add_option("CORRECT_OUTPUT", request.correct)->required();
  command->add_option("OUTPUT", request.submission)->required();
}

int runCms(Request& request, const Streams& streams) {
  return systems::runCmsChecker(request.task, request.correct, request.submission, streams.out,
                                streams.err);
}

int runValidate(const std::vector<std::string>& arguments, const Streams& streams) {
  const PackageWords words = packageWords("validate", arguments);
  // The submission always comes from standard input, whatever the flags say.
  FileByteSource submission(FileByteSource::StandardInput{});
  std::string error;
  // An unreadable flag list is the judge's error, not a usage error: the message goes to standard
  // error and the validator's judge-error status is returned.
  const auto flags = systems::parseValidatorFlags(words.flags, error);
  if (!flags) {
    streams.err << "pelvano-judge: validate: " << error << "\n";
    return systems::kValidatorJudgeError;
  }
  std::optional<systems::ValidatorScoring> scoring;
  // Only the score flag makes a scoring run, with ANSWER as the jury's submission and the parsed
  // points a case. Otherwise scoring stays empty and ANSWER is not used here.
  if (flags->score) scoring = systems::ValidatorScoring{words.answer, flags->pointsPerCase};
  return systems::runValidator(words.input, submission, pathOf(words.feedbackDir), streams.err,
                               scoring);
}

int runVisualize(const std::vector<std::string>& arguments, const Streams& streams) {
  const PackageWords words = packageWords("visualize", arguments);
  FileByteSource submission(FileByteSource::StandardInput{});
  return systems::runVisualizer(words.input, submission, pathOf(words.feedbackDir), streams.err);
}

int runTestlib(const std::vector<std::string>& arguments, const Streams& streams) {
  // Passes on every word after the command name. runJudgeCommandLine calls this only when
  // arguments[1] named testlib, so at least two words exist.
  return systems::runTestlibChecker({arguments.begin() + 2, arguments.end()}, streams.err);
}

}  // namespace pelvano::commands

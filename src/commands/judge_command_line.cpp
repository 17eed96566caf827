#include "commands/judge_command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <string_view>
#include <thread>

#include "commands/command_runs.h"
#include "commands/judge_help.h"
#include "systems/cms_checker.h"
#include "systems/testlib_checker.h"
#include "systems/validator.h"
#include "systems/visualizer.h"
#include "workbench/drawing.h"

#ifndef PELVANO_VERSION
#error "the build names the version"
#endif

namespace pelvano {
namespace {

using namespace commands;

// A command: how its words are read and what it runs. The contest systems' conventions read
// their own words, which are never taken for options (help is asked for only in place of the
// first three); the rest are parsed as options. The status of an unexpected failure (outside
// any one evaluation) is each command's own for the jury's error.
struct Command {
  std::string_view name;
  void (*addOptions)(Options, Request&);
  int (*run)(Request&, const Streams&);
  int (*runOwnWords)(const std::vector<std::string>&, const Streams&);
  int unexpectedStatus;
};

constexpr int kTestlibFail = static_cast<int>(systems::TestlibVerdict::kFail);
constexpr Command kCommands[] = {
    {"batch", batchOptions, runBatch, nullptr, judge::kBatchFailed},
    {"validate", nullptr, nullptr, runValidate, systems::kValidatorJudgeError},
    {"draw", drawOptions, runDraw, nullptr, workbench::kDrawFailed},
    {"visualize", nullptr, nullptr, runVisualize, systems::kVisualizerFailed},
    {"check-task", checkTaskOptions, runCheckTask, nullptr, systems::kValidatorJudgeError},
    {"cms", cmsOptions, runCms, nullptr, systems::kCmsJudgeError},
    {"testlib", nullptr, nullptr, runTestlib, kTestlibFail},
    {"compare", compareOptions, runCompare, nullptr, judge::kBatchFailed},
    {"best", bestOptions, runBest, nullptr, judge::kBatchFailed},
};

const Command* commandNamed(std::string_view name) {
  const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [name](const Command& command) { return command.name == name; });
  return found == std::end(kCommands) ? nullptr : found;
}

// Help is asked for only in place of a contest system's first three words: a flag is never
// help.
bool asksForHelp(const std::vector<std::string>& arguments) {
  for (std::size_t i = 2; i < std::min<std::size_t>(arguments.size(), 5); ++i) {
    if (arguments[i] == "-h" || arguments[i] == "--help") return true;
  }
  return false;
}

// Parses the words of every parsed command: subcommands, `--opt value` and `--opt=value`, a
// repeated option refused, -h and --help anywhere before `--`. Returns false for help.
bool parse(const std::vector<std::string>& arguments, Request& request) {
  CLI::App app{"pelvano-judge", "pelvano-judge"};
  app.set_help_flag("-h,--help");
  // Options start with "-" everywhere: on Windows too, a path may start with "/".
  app.allow_windows_style_options(false);
  app.require_subcommand(1);
  std::vector<const CLI::Option*> single;
  for (const Command& command : kCommands) {
    if (command.addOptions != nullptr)
      command.addOptions(Options(*app.add_subcommand(std::string(command.name)), single), request);
  }
  std::vector<const char*> argv;
  for (const std::string& argument : arguments)
    argv.push_back(argument.c_str());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::CallForHelp&) {
    return false;
  }
  for (const CLI::Option* option : single) {
    if (option->count() > 1) throw UsageError{option->get_name() + " is given more than once"};
  }
  return true;
}

}  // namespace

int runJudgeCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                        std::ostream& err, bool errIsTerminal) {
  const std::string name = arguments.size() >= 2 ? arguments[1] : "";
  if (name == "--version") {
    out << "pelvano-judge " PELVANO_VERSION "\n";
    return 0;
  }
  const Streams streams{out, err, errIsTerminal};
  const Command* const command = commandNamed(name);
  try {
    if (command == nullptr && !name.starts_with('-')) {
      throw UsageError{name.empty() ? "a COMMAND is needed"
                                    : "there is no command \"" + name + "\""};
    }
    if (command != nullptr && command->runOwnWords != nullptr && !asksForHelp(arguments))
      return command->runOwnWords(arguments, streams);
    Request request;
    request.batch.jobs = std::max(1u, std::thread::hardware_concurrency());
    try {
      if (!parse(arguments, request)) {
        out << kJudgeHelp;
        return 0;
      }
    } catch (const CLI::ParseError& error) {
      throw UsageError{name + ": " + error.what()};
    } catch (const UsageError& error) {
      throw UsageError{name + ": " + error.message};
    }
    if (command == nullptr) throw UsageError{"a COMMAND is needed"};
    return command->run(request, streams);
  } catch (const UsageError& usage) {
    err << "pelvano-judge: " << usage.message << "\nTry 'pelvano-judge --help'.\n";
    return kJudgeUsageError;
  } catch (const std::exception& failure) {
    // Outside any one evaluation (a thread that cannot be started, memory for the list of
    // submissions): the jury's error, in each command's own status for it.
    err << "pelvano-judge: unexpected failure: " << failure.what() << "\n";
    return command != nullptr ? command->unexpectedStatus : judge::kBatchFailed;
  }
}

}  // namespace pelvano

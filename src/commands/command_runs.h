// What pelvano-judge's command line asks for, and each command's words and run: the pieces
// its table of commands (judge_command_line.cpp) is made of.
#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "judge/batch.h"
#include "workbench/workbench.h"

namespace pelvano::commands {

struct UsageError {
  std::string message;
};

// What a command line asks for, filled in by the parser.
struct Request {
  judge::BatchOptions batch;
  bool quiet = false;
  bool noStandings = false;
  std::string points;
  bool strict = false;
  bool csv = false;
  std::string contestant;
  std::string language = "en";
  workbench::CompareOptions compare;
  std::string task;
  std::string correct;
  std::string submission;
  std::string out;
};

struct Streams {
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal;
};

// The options of one command's subcommand, collecting those that may stand only once.
class Options {
 public:
  Options(CLI::App& command, std::vector<const CLI::Option*>& single)
      : command_(command), single_(single) {}
  CLI::App& operator*() { return command_; }
  CLI::App* operator->() { return &command_; }
  // An option that may stand once: given twice, the command line is refused after parsing.
  CLI::Option* once(CLI::Option* option) {
    single_.push_back(option);
    return option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }

 private:
  CLI::App& command_;
  std::vector<const CLI::Option*>& single_;
};

// Each parsed command's options, and its run once they are parsed.
void batchOptions(Options command, Request& request);
int runBatch(Request& request, const Streams& streams);
void compareOptions(Options command, Request& request);
int runCompare(Request& request, const Streams& streams);
void bestOptions(Options command, Request& request);
int runBest(Request& request, const Streams& streams);
void drawOptions(Options command, Request& request);
int runDraw(Request& request, const Streams& streams);
void checkTaskOptions(Options command, Request& request);
int runCheckTask(Request& request, const Streams& streams);
void cmsOptions(Options command, Request& request);
int runCms(Request& request, const Streams& streams);

// The contest systems' commands, which read their own words (the program's name first).
int runValidate(const std::vector<std::string>& arguments, const Streams& streams);
int runVisualize(const std::vector<std::string>& arguments, const Streams& streams);
int runTestlib(const std::vector<std::string>& arguments, const Streams& streams);

}  // namespace pelvano::commands

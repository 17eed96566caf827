// The files a command reads, which none of its outputs may write over or remove: an output
// that is an input, or lies in its way, is refused before anything is written.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "judge/output_run.h"
#include "judge/submission_list.h"
#include "platform/report_file.h"

namespace pelvano::judge {

// The status of a command that refuses its output, as `Pelvano eval` refuses a report that is
// one of its inputs.
inline constexpr int kOutputOverInput = 2;

class CommandInputs {
 public:
  // A file named on the command line; an empty path, or one naming no file, is passed over.
  void add(const std::string& path);
  // Every file of a list of submissions. (A folder of submissions is no input of its own: a
  // batch may write into the folder it judges, whose files it then skips.)
  void add(const SubmissionList& list);

  // The input that `path` is, links followed, if it is one.
  std::optional<std::string> inputAt(const std::filesystem::path& path) const;

  // Each tells on `err`, in one line, and answers true when the output must be refused: an
  // output that is an input, or a run whose commit would write over or remove one.
  bool refuse(const std::filesystem::path& output, std::ostream& err) const;
  bool refuse(const OutputRun& run, std::ostream& err) const;

 private:
  // Each input by its file's identity, looked up once: a batch of thousands of submissions
  // checks each of its outputs in one look-up.
  std::map<FileIdentity, std::string> byIdentity_;
};

}  // namespace pelvano::judge

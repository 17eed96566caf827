// The files a command reads, which none of its outputs may write over or remove: an output
// that is an input, or lies in its way, is refused before anything is written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "judge/submission_list.h"

namespace pelvano::judge {

// The status of a command that refuses its output, as `Pelvano eval` refuses a report that is
// one of its inputs.
inline constexpr int kOutputOverInput = 2;

class CommandInputs {
 public:
  // A file named on the command line; an empty path is passed over.
  void add(const std::string& path);
  // Every file of a list of submissions. (A folder of submissions is no input of its own: a
  // batch may write into the folder it judges, whose files it then skips.)
  void add(const SubmissionList& list);

  // The input that `path` is, links followed, if it is one.
  std::optional<std::string> inputAt(const std::filesystem::path& path) const;

  // The line that refuses `output` for lying on `input`, with its line feed.
  static std::string refusal(const std::filesystem::path& output, const std::string& input);

 private:
  std::vector<std::string> paths_;
};

}  // namespace pelvano::judge

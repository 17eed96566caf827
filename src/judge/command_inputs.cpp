#include "judge/command_inputs.h"

#include "platform/paths.h"
#include "platform/report_file.h"

namespace pelvano::judge {

void CommandInputs::add(const std::string& path) {
  if (!path.empty()) paths_.push_back(path);
}

void CommandInputs::add(const SubmissionList& list) {
  for (const SubmissionEntry& entry : list.entries)
    paths_.push_back(textOf(entry.path));
}

std::optional<std::string> CommandInputs::inputAt(const std::filesystem::path& path) const {
  const std::string text = textOf(path);
  for (const std::string& input : paths_) {
    if (isSameExistingFile(text, input)) return input;
  }
  return std::nullopt;
}

std::string CommandInputs::refusal(const std::filesystem::path& output, const std::string& input) {
  return "pelvano-judge: \"" + textOf(output) + "\" would write over the input \"" + input +
         "\"; nothing is written\n";
}

}  // namespace pelvano::judge

/*
 * Keeps each input file by its file identity, so an output is refused when it is the same file as
 * an input under any path.
 */
#include "judge/command_inputs.h"

#include "platform/paths.h"

namespace pelvano::judge {

void CommandInputs::add(const std::string& path) {
  if (path.empty()) return;
  // emplace keeps the first path for an identity; a later path to the same file is not recorded.
  if (const std::optional<FileIdentity> identity = fileIdentity(path))
    byIdentity_.emplace(*identity, path);
}

void CommandInputs::add(const SubmissionList& list) {
  for (const SubmissionEntry& entry : list.entries)
    add(textOf(entry.path));
}

std::optional<std::string> CommandInputs::inputAt(const std::filesystem::path& path) const {
  const std::optional<FileIdentity> identity = fileIdentity(textOf(path));
  if (!identity) return std::nullopt;
  const auto found = byIdentity_.find(*identity);
  if (found == byIdentity_.end()) return std::nullopt;
  return found->second;
}

bool CommandInputs::refuse(const std::filesystem::path& output, std::ostream& err) const {
  const std::optional<std::string> input = inputAt(output);
  if (input) {
    err << "pelvano-judge: \"" << textOf(output) << "\" would write over the input \"" << *input
        << "\"; nothing is written\n";
  }
  return input.has_value();
}

bool CommandInputs::refuse(const OutputRun& run, std::ostream& err) const {
  // firstTaken gives an empty path when no place is an input; a place it finds is then reported
  // through the one-path refuse.
  const std::filesystem::path taken = run.firstTaken(
      [&](const std::filesystem::path& place) { return inputAt(place).has_value(); });
  return !taken.empty() && refuse(taken, err);
}

}  // namespace pelvano::judge

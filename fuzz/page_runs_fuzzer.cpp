// Fuzzes the page's several runs against one task: the input is a choice byte (bit 0: the
// last part is a table of bests), the task file, then up to four parts, each after the marker
// "\n%%\n". The runs are judged, compared and combined through the page's session: each
// report is the core's, the best of the runs passes with each case's lowest spread among the
// runs that pass, and a run judged again against the task held gives its report again.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pieces.h"
#include "platform/byte_source.h"
#include "web/page_session.h"

using pelvano::fuzzing::reportViolation;
using pelvano::web::CallStatus;

namespace {

// Each case's lowest spread in an evaluation that passed; whether it passed.
bool addLowest(const pelvano::Evaluation& evaluation, std::map<std::int32_t, std::int32_t>& into) {
  if (evaluation.outcome.kind != pelvano::Outcome::Kind::kPassed) return false;
  for (const pelvano::CaseResult& result : evaluation.results) {
    const auto [at, added] = into.emplace(result.caseNumber, result.score);
    if (!added && result.score < at->second) at->second = result.score;
  }
  return true;
}

pelvano::Evaluation evaluated(std::string_view task, std::string_view run) {
  pelvano::MemoryByteSource taskSource(task);
  pelvano::MemoryByteSource runSource(run);
  return pelvano::evaluateRun(taskSource, runSource);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool hasReference = (data[0] & 1) != 0;
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  constexpr std::string_view kMarker = "\n%%\n";
  std::vector<std::string_view> parts;
  while (parts.size() < 5) {
    const std::size_t marker = rest.find(kMarker);
    parts.push_back(rest.substr(0, marker));
    if (marker == std::string_view::npos) break;
    rest.remove_prefix(marker + kMarker.size());
  }
  const std::string_view task = parts.front();
  std::vector<std::string_view> runs(parts.begin() + 1, parts.end());
  std::optional<std::string_view> reference;
  if (hasReference && !runs.empty()) {
    reference = runs.back();
    runs.pop_back();
  }

  pelvano::web::PageSession session;
  if (session.readTask(task, 0) != CallStatus::kDone) reportViolation("task", session.detail());
  std::map<std::int32_t, std::int32_t> lowest;
  bool anyPassed = false;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    if (session.judgeRun("run-" + std::to_string(r), runs[r], 0, 0) != CallStatus::kDone)
      reportViolation("run", session.detail());
    const pelvano::Evaluation expected = evaluated(task, runs[r]);
    if (session.text() != pelvano::reportText(expected))
      reportViolation("the page's report is not the core's", session.text());
    anyPassed = addLowest(expected, lowest) || anyPassed;
    if (session.blocks(r) != CallStatus::kDone) reportViolation("blocks", session.detail());
  }
  if (session.compare(reference) != CallStatus::kDone) reportViolation("compare", session.detail());
  if (session.best(runs) != CallStatus::kDone) reportViolation("best", session.detail());
  const std::string& best = session.bestFile();
  if (best.empty() == anyPassed) reportViolation("a best of the runs, or none", best);
  std::map<std::int32_t, std::int32_t> bestLowest;
  if (!best.empty() && (!addLowest(evaluated(task, best), bestLowest) || bestLowest != lowest))
    reportViolation("the best of the runs does not pass with each case's best", best);
  // A new judgement against the task held: the same report again.
  if (session.forgetRuns() != CallStatus::kDone) reportViolation("forget", session.detail());
  if (!runs.empty()) {
    session.judgeRun("again", runs.front(), 0, 0);
    if (session.text() != pelvano::reportText(evaluated(task, runs.front())))
      reportViolation("a run judged again against the task held", session.text());
  }
  return 0;
}

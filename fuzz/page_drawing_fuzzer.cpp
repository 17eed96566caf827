// Fuzzes the page's drawing of one run: the input is a choice byte (bit 0 the language, the
// rest the picture limit, 0 to 127), the task file, the marker "\n%%\n", and the submission.
// The run is judged and drawn through the page's session, which must give the core's report,
// pictures of the first blocks up to the limit and of the block a failure lies in, and hints.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "pieces.h"
#include "web/page_session.h"

using pelvano::fuzzing::reportViolation;
using pelvano::web::CallStatus;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto language = (data[0] & 1) != 0 ? pelvano::pictures::Language::kSlovene
                                           : pelvano::pictures::Language::kEnglish;
  const std::int32_t limit = data[0] >> 1;
  const auto [task, submission] = pelvano::fuzzing::splitInput(data, size);

  pelvano::web::PageSession session;
  if (session.readTask(task, 0) != CallStatus::kDone) reportViolation("task", session.detail());
  if (session.judgeRun("run", submission, 0, 0) != CallStatus::kDone)
    reportViolation("run", session.detail());
  const std::string report = session.text();
  if (report != pelvano::fuzzing::evaluateAndCheck(task, submission, pelvano::test::kWhole))
    reportViolation("the page's report is not the core's", report);

  if (session.draw(submission, limit, language) != CallStatus::kDone)
    reportViolation("draw", session.detail());
  const auto& pictures = session.pictures();
  const bool passed = report.starts_with("OK\n");
  const std::size_t shown = static_cast<std::size_t>(std::min(limit, session.blockCount()));
  if (pictures.size() < (passed ? shown : 0) || pictures.size() > shown + 1)
    reportViolation("pictures beyond the limit", std::to_string(pictures.size()));
  for (const std::string& picture : pictures) {
    if (!picture.starts_with("<svg") || !picture.ends_with("</svg>\n"))
      reportViolation("a picture that is no SVG element", picture);
  }
  const std::string& hints = session.text();
  if (!hints.starts_with('[') || !hints.ends_with(']') || (passed && hints != "[]"))
    reportViolation("hints", hints);
  // A cell of every case named by the input's last bytes, in range or not.
  const auto at = [&](std::size_t back) {
    return size > back ? static_cast<std::int32_t>(data[size - 1 - back]) - 8 : 0;
  };
  session.cell(at(0), at(1), at(2));
  return 0;
}

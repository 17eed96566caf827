// How a fuzzer's input chooses the way its bytes are handed over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "evaluation/evaluation.h"
#include "report_check.h"
#include "trickling_source.h"  // from tests/support

namespace pelvano::fuzzing {

using test::evaluateInPieces;
using test::kWhole;

// A fuzzer's input after its choice byte: the task file, the marker "\n%%\n", and the
// submission (none without the marker).
struct TaskAndSubmission {
  std::string_view task;
  std::string_view submission;
};
inline TaskAndSubmission splitInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  constexpr std::string_view kMarker = "\n%%\n";
  const std::size_t marker = input.find(kMarker);
  return {input.substr(0, marker), marker == std::string_view::npos
                                       ? std::string_view()
                                       : input.substr(marker + kMarker.size())};
}

// The first byte of a fuzzer's input chooses how the rest is handed over: whole, or in
// pieces of 1 to 7 bytes, so that block boundaries fall everywhere.
inline std::size_t pieceSize(unsigned char choice) {
  return choice % 8 == 0 ? kWhole : choice % 8;
}

// Evaluates with the bytes handed over in `piece`s, checks the report's shape, and checks
// that the report is the same when the bytes come whole: how they arrive must not matter.
inline std::string evaluateAndCheck(std::string_view task, std::string_view submission,
                                    std::size_t piece) {
  const std::string report = evaluateInPieces(task, submission, piece);
  checkReport(report);
  if (piece != kWhole && evaluateInPieces(task, submission, kWhole) != report) {
    reportViolation("the report depends on how the bytes arrive", report);
  }
  return report;
}

}  // namespace pelvano::fuzzing

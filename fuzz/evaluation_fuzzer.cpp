// Fuzzes a whole evaluation: the input is a choice byte, the task file, the marker
// "\n%%\n", and the submission.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pieces.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = pelvano::fuzzing::pieceSize(data[0]);
  const auto [task, submission] = pelvano::fuzzing::splitInput(data, size);
  pelvano::fuzzing::evaluateAndCheck(task, submission, piece);
  return 0;
}

// The problem package format's output visualizer: every block's picture in one image.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/byte_source.h"

namespace pelvano::systems {

// The one failure of the visualizer: its image could not be written.
inline constexpr int kVisualizerFailed = 1;

// `visualize INPUT ANSWER FEEDBACK_DIR < SUBMISSION`: FEEDBACK_DIR/teamimage.svg with every
// block's picture, one below the other. Its failure is never a verdict: it returns 1 only
// when the image cannot be written, and 0 otherwise, even for a task that fails (the image
// then says so).
int runVisualizer(const std::string& inputPath, ByteSource& submission,
                  const std::filesystem::path& feedbackDir, std::ostream& err);

}  // namespace pelvano::systems

/*
 * Draws the submission's blocks for the package format's visualizer and writes them as one SVG. A
 * task that does not load, or a submission that draws no block, becomes a text image instead. An
 * image is therefore always produced, and only writing it decides the return.
 */
#include "systems/visualizer.h"

#include <algorithm>
#include <cstdint>

#include "contest/bounded_text.h"
#include "evaluation/evaluation.h"
#include "judge/output_run.h"
#include "judge/task_loading.h"
#include "pictures/block_picture.h"
#include "pictures/submission_drawing.h"
#include "pictures/svg_elements.h"

namespace pelvano::systems {
namespace fs = std::filesystem;
using pictures::BlockPicture;
using namespace judge;

int runVisualizer(const std::string& inputPath, ByteSource& submission, const fs::path& feedbackDir,
                  std::ostream& err) {
  std::string image;
  const TaskReading reading = loadTask(inputPath, err);
  if (reading.outcome.kind != Outcome::Kind::kPassed) {
    image = pictures::textImage(reading.outcome.kind == Outcome::Kind::kRejected
                                    ? "The task file fails its checks: nothing to draw."
                                    : "The task file cannot be read: nothing to draw.");
  } else {
    // The blocks' pictures one below the other, each an <svg> of its own.
    std::string tiles;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Each picture goes at the current height, which then grows by its height, while width keeps
    // the widest. E.g. pictures 30 and 50 high put the second at y=30 and make the image 80 high.
    const auto place = [&](const BlockPicture& picture) {
      tiles += pictures::blockPictureElement(picture, 0, height);
      width = std::max(width, pictures::pictureWidth(picture));
      height += pictures::pictureHeight(picture);
    };
    const Evaluation evaluation =
        pictures::drawSubmission(reading.task, submission, place).evaluation;
    image = height == 0 ? pictures::textImage(
                              "No block to draw. " +
                              contest::boundedFirstLine(evaluation.outcome, contest::kQuoteLimit))
                        : pictures::stackedImage(tiles, width, height);
  }
  // Returns 0 even when the submission failed its checks, since the image says so.
  return writeFileOrTell(feedbackDir / "teamimage.svg", image, err) ? 0 : kVisualizerFailed;
}

}  // namespace pelvano::systems

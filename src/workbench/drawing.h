// Pictures of a submission's regions for the person who wrote it: `pelvano-judge draw`.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "pictures/language.h"

namespace pelvano::workbench {

inline constexpr int kDrawn = 0;
inline constexpr int kDrawFailed =
    3;  // the task failed, or DIR or the submission could not be used

// Judges the submission as `Pelvano eval` would and writes DIR/block-K-case-N.svg for every
// block read (the one it failed at included) and DIR/index.html, which shows the report and
// every picture, their words and the hints beside a failure in `language`. A task that cannot
// be read or fails its checks: a message on `err`, nothing written, 3.
int runDraw(const std::string& taskPath, const std::string& submissionPath,
            const std::filesystem::path& out, pictures::Language language, std::ostream& err);

}  // namespace pelvano::workbench

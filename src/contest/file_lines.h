// Lines of a file's bytes as the readers count them: each ends at its LF, the first is line 1.
// For the places that show, copy or check a file's lines after it was read.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pelvano::contest {

// A line split off the front of a file's bytes: its bytes without the LF, and whether an LF
// ended it (the file's last line may lack one).
struct SplitLine {
  std::string_view text;
  bool endsInLineFeed;
};

// Splits the first line off `rest`, which then starts at the next; nothing when `rest` is empty.
std::optional<SplitLine> splitLine(std::string_view& rest);

// Lines `first` to `last`, each with its line feed as written (the file's last line may lack
// one); nothing when the file has no line `first`.
std::optional<std::string_view> fileLines(std::string_view bytes, std::int64_t first,
                                          std::int64_t last);

// Line `number` without its line end (LF, or CR LF); nothing when there is no such line.
std::optional<std::string_view> fileLine(std::string_view bytes, std::int64_t number);

}  // namespace pelvano::contest

/*
 * Finds lines by counting line feeds from the front of the bytes: splitLine peels one line off a
 * view, fileLines skips to line `first` and spans up to `last`, and fileLine trims one line's end.
 */
#include "contest/file_lines.h"

namespace pelvano::contest {

std::optional<SplitLine> splitLine(std::string_view& rest) {
  if (rest.empty()) return std::nullopt;
  const std::size_t feed = rest.find('\n');
  const bool endsInLineFeed = feed != std::string_view::npos;
  const std::string_view text = rest.substr(0, feed);
  rest.remove_prefix(endsInLineFeed ? feed + 1 : rest.size());
  return SplitLine{text, endsInLineFeed};
}

std::optional<std::string_view> fileLines(std::string_view bytes, std::int64_t first,
                                          std::int64_t last) {
  std::string_view rest = bytes;
  for (std::int64_t line = 1; line < first; ++line) {
    const std::optional<SplitLine> skipped = splitLine(rest);
    // A skipped line without its LF is the file's last, so line `first` is missing: bytes "a" with
    // first 2 give nothing.
    if (!skipped || !skipped->endsInLineFeed) return std::nullopt;
  }
  const std::size_t start = bytes.size() - rest.size();
  for (std::int64_t line = first; line <= last; ++line) {
    // A file shorter than `last` is no failure: the span just ends at the file's end.
    if (!splitLine(rest)) break;
  }
  return bytes.substr(start, bytes.size() - rest.size() - start);
}

std::optional<std::string_view> fileLine(std::string_view bytes, std::int64_t number) {
  std::optional<std::string_view> line = fileLines(bytes, number, number);
  if (!line) return line;
  if (line->ends_with('\n')) line->remove_suffix(1);
  // Checked after the LF, so "x\r\n" gives "x".
  if (line->ends_with('\r')) line->remove_suffix(1);
  return line;
}

}  // namespace pelvano::contest

#include "web/json_text.h"

namespace pelvano::web {
namespace {

// The length of the UTF-8 sequence that starts at `i`, or 0 when none does.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
  const auto byte = static_cast<unsigned char>(text[i]);
  // Lead bytes 0xC0, 0xC1 and 0xF5 to 0xFF, and lone continuation bytes 0x80 to 0xBF, start no
  // sequence and give 0.
  const std::size_t length = byte < 0x80                   ? 1
                             : byte >= 0xC2 && byte < 0xE0 ? 2
                             : byte >= 0xE0 && byte < 0xF0 ? 3
                             : byte >= 0xF0 && byte < 0xF5 ? 4
                                                           : 0;
  for (std::size_t k = 1; k < length; ++k) {
    if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

void appendJson(std::string& json, std::string_view text) {
  json += '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = sequenceLength(text, i);
    if (byte == '"' || byte == '\\') {
      json += '\\';
      json += static_cast<char>(byte);
    } else if (length == 1 && byte >= 0x20) {
      json += static_cast<char>(byte);
    } else if (length > 1) {
      json.append(text.substr(i, length));
      i += length - 1;
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      json += "\\u00";
      json += kHex[byte >> 4];
      json += kHex[byte & 15];
    }
  }
  json += '"';
}

std::string jsonString(std::string_view text) {
  std::string json;
  appendJson(json, text);
  return json;
}

std::string jsonNumber(const std::optional<std::int32_t>& number) {
  return number ? std::to_string(*number) : "null";
}

}  // namespace pelvano::web

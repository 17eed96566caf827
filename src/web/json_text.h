// JSON's text, as the page's worker parses it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelvano::web {

// Text as a JSON string: UTF-8 passes as it is; control characters and bytes that are no
// UTF-8 are escaped, the latter as the Latin-1 characters of their codes.
void appendJson(std::string& json, std::string_view text);
std::string jsonString(std::string_view text);

// A number, or null for none.
std::string jsonNumber(const std::optional<std::int32_t>& number);

}  // namespace pelvano::web

// A byte of a file as a person reads it, in English and in Slovene: the one naming that every
// message pointing at a byte uses.
#pragma once

#include <string>
#include <string_view>

namespace pelvano::contest {

struct ByteName {
  std::string english;
  std::string slovene;
};

// The byte order mark some editors write before the text.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The name of the byte at the start of `at` (not empty): a byte order mark when `at` starts with
// one, else the byte with its code ("a tab (9)", "\"x\" (120)", "the byte 233").
ByteName nameOfByte(std::string_view at);

}  // namespace pelvano::contest

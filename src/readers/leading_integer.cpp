#include "readers/leading_integer.h"

#include <cstddef>

#include "task/byte_kind.h"

namespace pelvano {
namespace {

// Parses one number at `p`, moving it past the number; nullopt if none stands there. A NUL
// byte is neither white space, nor a sign, nor a digit, so the parse stops there as a C
// string would end. Inlined: it runs four times on the line of every test case.
[[gnu::always_inline]] inline std::optional<std::int32_t> parseAt(const char*& p, const char* end) {
  const char* at = p;
  while (at != end && isWhiteSpace(*at))
    ++at;
  bool negative = false;
  if (at != end && (*at == '+' || *at == '-')) {
    negative = *at == '-';
    ++at;
  }
  std::int64_t magnitude = 0;
  const char* const firstDigit = at;
  for (; at != end && static_cast<unsigned char>(*at - '0') <= 9; ++at)
    magnitude = addDigit(magnitude, *at);
  if (at == firstDigit) return std::nullopt;
  p = at;
  return saturatedValue(negative, magnitude);
}

}  // namespace

std::optional<std::int32_t> parseLeadingInteger(std::string_view text) {
  const char* p = text.data();
  return parseAt(p, text.data() + text.size());
}

LeadingIntegers parseLeadingIntegers(std::string_view text) {
  LeadingIntegers result;
  const char* p = text.data();
  const char* const end = text.data() + text.size();
  while (result.count < 4) {
    const std::optional<std::int32_t> value = parseAt(p, end);
    if (!value) break;
    result.values[result.count++] = *value;
  }
  return result;
}

}  // namespace pelvano

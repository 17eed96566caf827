// Reads the commonest header line in place: a few short numbers and the line feed.
#pragma once

#include <bit>
#include <cstdint>

#include "fast/eight_digits.h"
#include "task/byte_kind.h"

namespace pelvano {

// Whether the line at `p` is `count` numbers of one to seven digits, one blank between each
// two and none elsewhere, ending in a '\n' (eight bytes must be readable past any '\n' that
// may end the bytes at hand, a sentinel). Then the numbers are stored in `values`, `p` is moved
// past the '\n' (which the caller tells from a sentinel) and the result is true. Otherwise
// `p` and `values` may hold anything: the line is the general reader's, which gives a plain
// line the same numbers, so this is only the fast way to them.
inline bool takePlainLine(const char*& p, std::int32_t* values, int count) {
  for (int i = 0; i < count; ++i) {
    const char separator = i + 1 < count ? ' ' : '\n';
    // Most header numbers are of one digit (a grid's sides, its regions, a case's number).
    if (isDigit(p[0]) && p[1] == separator) {
      values[i] = p[0] - '0';
      p += 2;
      continue;
    }
    // The number's digits and the byte after them lie in the first word; loading it at any
    // position up to the sentinel is within the bytes at hand, and a separator is never the
    // sentinel.
    const std::uint64_t digits = digitValues(loadEightBytes(p));
    const int bit = std::countr_zero(nonDigitBits(digits));
    if (bit == 7 || bit == 64) return false;  // no digit, or eight or more
    values[i] = static_cast<std::int32_t>(leadingDigitsValue(digits, bit));
    p += bit >> 3;
    if (*p != separator) return false;
    ++p;
  }
  return true;
}

}  // namespace pelvano

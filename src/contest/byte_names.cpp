/*
 * Names one byte of a file in English and Slovene for messages, such as the failure hints.
 */
#include "contest/byte_names.h"

#include "task/byte_kind.h"

namespace pelvano::contest {

// `at` must not be empty, since front() is read before anything else.
ByteName nameOfByte(std::string_view at) {
  const auto byte = static_cast<unsigned char>(at.front());
  // The mark is matched before the single-byte cases, so its first byte is named as the whole mark
  // rather than as the byte 239.
  if (at.starts_with(kByteOrderMark)) {
    return {"a byte order mark (BOM, the bytes 239 187 191)",
            "oznaka vrstnega reda bajtov (BOM, bajti 239 187 191)"};
  }
  const std::string code = std::to_string(byte);
  switch (byte) {
    case '\0':
      return {"a NUL byte (0)", "bajt NUL (0)"};
    case '\t':
      return {"a tab (9)", "tabulator (9)"};
    case '\r':
      return {"a CR (13)", "CR (13)"};
    case ' ':
      return {"a blank (32)", "presledek (32)"};
    default:
      break;
  }
  // Digits stand bare, so '7' gives 7. Other printable ASCII is quoted with its code, so 'A' gives
  // "A" (65). Any other byte is named only by its code.
  if (isDigit(static_cast<char>(byte)))
    return {std::string(1, static_cast<char>(byte)), std::string(1, static_cast<char>(byte))};
  if (byte > 32 && byte < 127) {
    const std::string shown = "\"" + std::string(1, static_cast<char>(byte)) + "\"";
    return {shown + " (" + code + ")", shown + " (koda " + code + ")"};
  }
  return {"the byte " + code, "bajt s kodo " + code};
}

}  // namespace pelvano::contest

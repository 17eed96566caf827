/*
 * Builds and throws EAssertion, the carrier of a failed check, and assembles the pieces of its
 * message and its place.
 */
#include "task/check_failure.h"

#include <utility>

namespace pelvano {

void raiseCheckFailure(std::string message, std::string sourceName, std::int32_t code) {
  throw EAssertion{std::move(message), std::move(sourceName), code};
}

void failCheck(std::int32_t code, std::string message, FailurePlace place) {
  throw EAssertion{std::move(message), std::string(kSourceName), code, std::string::npos,
                   std::move(place)};
}

void failCheck(std::int32_t code, QuotedMessage message, FailurePlace place) {
  throw EAssertion{std::move(message.text), std::string(kSourceName), code, message.quoteAt,
                   std::move(place)};
}

// Counts the leading bytes both share; the column is one past them. E.g. "abX" against "abc" gives
// column 3 with bytes "X"; "ab" against "abc" gives column 3 with no bytes.
FailurePlace placeWhereDiffers(std::int64_t line, std::string_view text,
                               std::string_view expected) {
  std::size_t column = 0;
  while (column < text.size() && column < expected.size() && text[column] == expected[column])
    ++column;
  return {line, static_cast<std::int64_t>(column) + 1, static_cast<std::int64_t>(text.size()),
          std::string(text.substr(column, kPlaceBytes))};
}

std::string decimal(std::int64_t number) {
  return std::to_string(number);
}

QuotedMessage quotedAfter(std::string_view before, std::string&& text) {
  std::string message = std::move(text);
  // One move of the text's bytes to make room in front, within the storage it has when the
  // line source left room for this.
  message.reserve(message.size() + before.size() + 2);
  // Puts before.size()+1 quotes in front, then overwrites all but the last with `before`. E.g.
  // before "x " turns "text" into x "text" with quoteAt 3.
  message.insert(0, before.size() + 1, '"');
  message.replace(0, before.size(), before);
  message += '"';
  return {std::move(message), before.size() + 1};
}

}  // namespace pelvano

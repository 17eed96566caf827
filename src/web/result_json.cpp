/*
 * Turns the contest's results into the JSON text the page shows: the comparison of runs, failure
 * hints, one run's scored blocks, the best-of-runs picks and the table of check codes. Each public
 * function builds its answer by concatenating strings, with every list going through jsonList.
 * Numbers are written by jsonNumber or formatPoints, and texts by jsonString or appendJson. No
 * state is kept between calls.
 */
#include "web/result_json.h"

#include "contest/check_codes.h"
#include "contest/points_rule.h"
#include "web/json_text.h"

namespace pelvano::web {
namespace {

// Each of `items` written by `write`, comma-separated, between `open` and `close`.
template <class Items, class Write>
std::string jsonList(const Items& items, Write&& write, char open = '[', char close = ']') {
  // The `first` flag puts a comma before every item but the first. Items a and b give "[a,b]", and
  // an empty list gives "[]".
  std::string json(1, open);
  bool first = true;
  for (const auto& item : items) {
    if (!first) json += ',';
    first = false;
    write(json, item);
  }
  return json + close;
}

// Points go through formatPoints, the same writer used for pointsPerCase and the totals, so every
// points value in the JSON has one form.
std::string cellJson(const contest::Comparison::Cell& cell) {
  return "{\"spread\":" + jsonNumber(cell.spread) + ",\"blocks\":" + std::to_string(cell.blocks) +
         ",\"points\":" + contest::formatPoints(cell.points) +
         ",\"best\":" + (cell.best ? "true" : "false") + "}";
}

// The key "reference" carries row.bestFromReference as a JSON boolean, and the cells keep the
// order of row.cells.
std::string rowJson(const contest::Comparison::Row& row) {
  return "{\"case\":" + std::to_string(row.caseNumber) + ",\"best\":" + jsonNumber(row.best) +
         ",\"reference\":" + (row.bestFromReference ? "true" : "false") + ",\"cells\":" +
         jsonList(row.cells, [](std::string& json, const auto& cell) { json += cellJson(cell); }) +
         "}";
}

}  // namespace

std::string comparisonJson(const contest::Comparison& comparison) {
  // The verdicts are texts, so appendJson writes each straight into the growing string instead of
  // returning one to concatenate.
  const auto text = [](std::string& json, const std::string& item) { appendJson(json, item); };
  return "{\"pointsPerCase\":" + contest::formatPoints(comparison.pointsPerCase) +
         ",\"verdicts\":" + jsonList(comparison.verdicts, text) + ",\"totals\":" +
         jsonList(comparison.totals,
                  [](std::string& json, double total) { json += contest::formatPoints(total); }) +
         ",\"rows\":" +
         jsonList(comparison.rows,
                  [](std::string& json, const auto& row) { json += rowJson(row); }) +
         "}";
}

std::string hintsJson(const std::vector<contest::Hint>& hints) {
  return jsonList(hints, [](std::string& json, const contest::Hint& hint) {
    json += "{\"en\":" + jsonString(hint.english) + ",\"sl\":" + jsonString(hint.slovene) + "}";
  });
}

// Each result becomes a two-number array in the deque's order. Case 3 scoring 7 gives [3,7].
std::string blocksJson(const std::deque<CaseResult>& results) {
  return jsonList(results, [](std::string& json, const CaseResult& result) {
    json += "[" + std::to_string(result.caseNumber) + "," + std::to_string(result.score) + "]";
  });
}

// The picks are one string from picksText, not a list, while each note is appended as its own JSON
// text.
std::string bestJson(const contest::BestOfRuns& best) {
  return "{\"picks\":" + jsonString(contest::picksText(best)) + ",\"notes\":" +
         jsonList(best.notes,
                  [](std::string& json, const std::string& note) { appendJson(json, note); }) +
         "}";
}

std::string checkCodesJson() {
  return jsonList(contest::checkCodes(), [](std::string& json, const contest::CheckCode& code) {
    json += "{\"code\":" + std::to_string(code.code) + ",\"file\":" + jsonString(code.file) +
            ",\"en\":" + jsonString(code.english) + ",\"sl\":" + jsonString(code.slovene) + "}";
  });
}

}  // namespace pelvano::web

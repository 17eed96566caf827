// The shapes of the page's results as JSON: what the worker hands the page to show.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "contest/best_of_runs.h"
#include "contest/comparison.h"
#include "contest/failure_hints.h"
#include "evaluation/evaluation.h"

namespace pelvano::web {

// {"pointsPerCase", "verdicts", "totals", "rows": [{"case", "best", "reference", "cells":
// [{"spread", "blocks", "points", "best"}]}]}
std::string comparisonJson(const contest::Comparison& comparison);
// [{"en", "sl"}, ...]
std::string hintsJson(const std::vector<contest::Hint>& hints);
// [[case, spread], ...], in the submission's order.
std::string blocksJson(const std::deque<CaseResult>& results);
// {"picks": text, "notes": [...]}
std::string bestJson(const contest::BestOfRuns& best);
// [{"code", "file", "en", "sl"}, ...]
std::string checkCodesJson();

}  // namespace pelvano::web

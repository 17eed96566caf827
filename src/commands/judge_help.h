// The help text of pelvano-judge: every command, its words and its exit statuses.
#pragma once

#include <string_view>

namespace pelvano {

extern const std::string_view kJudgeHelp;

}  // namespace pelvano

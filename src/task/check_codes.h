// Every check's fixed code, as the failure report shows it ("Napaka [Pelvano:CODE]"): the one
// place where a code's number stands. The readers and the scorer raise them by name; the
// tools that explain a report name them too.
#pragma once

#include <cstdint>

namespace pelvano::code {

// The task file, in the order it is read.
inline constexpr std::int32_t kNoTaskNameLine = 195;
inline constexpr std::int32_t kWrongTaskName = 196;
inline constexpr std::int32_t kNoCountLine = 199;
inline constexpr std::int32_t kBadCaseCount = 201;
inline constexpr std::int32_t kNoSeparatorLine = 65;
inline constexpr std::int32_t kSeparatorNotEmpty = 66;
inline constexpr std::int32_t kNoCaseLine = 67;
inline constexpr std::int32_t kBadCaseLine = 69;
inline constexpr std::int32_t kWidthOutOfRange = 71;
inline constexpr std::int32_t kHeightOutOfRange = 72;
inline constexpr std::int32_t kRegionsOutOfRange = 73;
inline constexpr std::int32_t kCaseOutOfPlace = 207;
inline constexpr std::int32_t kNoPopulationRow = 77;
inline constexpr std::int32_t kTooFewPopulations = 83;
inline constexpr std::int32_t kPopulationNotDigit = 87;
inline constexpr std::int32_t kPopulationOverflow = 90;
inline constexpr std::int32_t kPopulationTooLarge = 92;
inline constexpr std::int32_t kTotalTooLarge = 94;
inline constexpr std::int32_t kTooManyPopulations = 97;

// The submission, in the order it is read.
inline constexpr std::int32_t kNoContestantLine = 215;
inline constexpr std::int32_t kContestantNotSixBytes = 216;
inline constexpr std::int32_t kContestantNotNumber = 218;
inline constexpr std::int32_t kNoSubmissionTaskName = 219;
inline constexpr std::int32_t kWrongSubmissionTaskName = 220;
inline constexpr std::int32_t kBadBlockLine = 228;
inline constexpr std::int32_t kUnknownCase = 230;
inline constexpr std::int32_t kNoLabelRow = 155;
inline constexpr std::int32_t kTooFewLabels = 159;
inline constexpr std::int32_t kLabelNotDigit = 163;
inline constexpr std::int32_t kLabelOverflow = 166;
inline constexpr std::int32_t kLabelTooLarge = 168;
inline constexpr std::int32_t kTooManyLabels = 171;

// Scoring: a block whose regions are not d.
inline constexpr std::int32_t kWrongRegionCount = 141;

}  // namespace pelvano::code

/*
 * Lists every check code together with the file it concerns ("task" or "submission") and its
 * message in English and in Slovene, kept as one table that callers reach through checkCodes. The
 * task's checks come first, following a task file from its first line through its case lines and
 * grid rows, then the submission's checks from the contestant line through blocks and labels. Some
 * messages repeat across the two files, such as the grid-byte text, but each entry carries its own
 * code. The table is built at compile time and has static storage, so the span returned over it
 * stays valid for the whole program.
 */
#include "contest/check_codes.h"

#include <array>

#include "task/check_codes.h"

namespace pelvano::contest {

// Returns a read-only view of all 33 entries without copying them; the entries cannot be changed
// through it.
std::span<const CheckCode> checkCodes() {
  // The size is written out by hand. With more than 33 initialisers the build fails; with fewer,
  // the trailing entries are value-initialised with empty texts. So adding a code means raising
  // this count as well. The limits in the messages (w and h from 1 to 300, a population up to
  // 1000000, a total past 2000000000, a label up to 999999999) are fixed words in both languages.
  static constexpr std::array<CheckCode, 33> kCodes = {{
      {code::kNoTaskNameLine, "task", "no first line", "ni prve vrstice"},
      {code::kWrongTaskName, "task", "the first line is not Tolvarustepnik",
       "prva vrstica ni Tolvarustepnik"},
      {code::kNoCountLine, "task", "no second line", "ni druge vrstice"},
      {code::kBadCaseCount, "task", "the second line does not start with a number of at least 1",
       "druga vrstica se ne začne s številom, vsaj 1"},
      {code::kNoSeparatorLine, "task", "a case's separator line is missing",
       "manjka ločilna vrstica primera"},
      {code::kSeparatorNotEmpty, "task", "a case's separator line is not empty (blanks count)",
       "ločilna vrstica primera ni prazna (tudi presledki štejejo)"},
      {code::kNoCaseLine, "task", "a case line is missing", "manjka vrstica primera"},
      {code::kBadCaseLine, "task", "a case line does not start with four integers",
       "vrstica primera se ne začne s štirimi celimi števili"},
      {code::kWidthOutOfRange, "task", "w is not between 1 and 300", "w ni med 1 in 300"},
      {code::kHeightOutOfRange, "task", "h is not between 1 and 300", "h ni med 1 in 300"},
      {code::kRegionsOutOfRange, "task", "d is not between 1 and w times h",
       "d ni med 1 in w krat h"},
      {code::kCaseOutOfPlace, "task", "a case is not numbered by its position",
       "primer ni oštevilčen po svojem mestu"},
      {code::kNoPopulationRow, "task", "a grid row is missing", "manjka vrstica mreže"},
      {code::kTooFewPopulations, "task", "a grid row has too few numbers",
       "vrstica mreže ima premalo števil"},
      {code::kPopulationNotDigit, "task",
       "a grid row holds a byte that is neither a digit nor white space",
       "v vrstici mreže je znak, ki ni ne števka ne presledek"},
      {code::kPopulationOverflow, "task", "a population does not fit a 32-bit integer",
       "število prebivalcev ne gre v 32-bitno celo število"},
      {code::kPopulationTooLarge, "task", "a population is above 1000000",
       "število prebivalcev je večje od 1000000"},
      {code::kTotalTooLarge, "task", "the case's total population passes 2000000000",
       "skupno število prebivalcev primera preseže 2000000000"},
      {code::kTooManyPopulations, "task", "a grid row has more than w numbers",
       "vrstica mreže ima več kot w števil"},
      {code::kNoContestantLine, "submission", "no first line (the contestant number)",
       "ni prve vrstice (številke tekmovalca)"},
      {code::kContestantNotSixBytes, "submission", "the first line is not exactly 6 bytes long",
       "prva vrstica nima natanko 6 bajtov"},
      {code::kContestantNotNumber, "submission", "the first line does not start with a number",
       "prva vrstica se ne začne s številom"},
      {code::kNoSubmissionTaskName, "submission", "no second line", "ni druge vrstice"},
      {code::kWrongSubmissionTaskName, "submission", "the second line is not Tolvarustepnik",
       "druga vrstica ni Tolvarustepnik"},
      {code::kBadBlockLine, "submission", "a block's first line does not start with a number",
       "prva vrstica bloka se ne začne s številom"},
      {code::kUnknownCase, "submission", "a block names a case the task does not have",
       "blok navaja primer, ki ga naloga nima"},
      {code::kNoLabelRow, "submission", "a grid line is missing", "manjka vrstica mreže"},
      {code::kTooFewLabels, "submission", "a grid line has too few labels",
       "vrstica mreže ima premalo oznak"},
      {code::kLabelNotDigit, "submission",
       "a grid line holds a byte that is neither a digit nor white space",
       "v vrstici mreže je znak, ki ni ne števka ne presledek"},
      {code::kLabelOverflow, "submission", "a label does not fit a 32-bit integer",
       "oznaka ne gre v 32-bitno celo število"},
      {code::kLabelTooLarge, "submission", "a label is above 999999999",
       "oznaka je večja od 999999999"},
      {code::kTooManyLabels, "submission", "a grid line has more than w labels",
       "vrstica mreže ima več kot w oznak"},
      {code::kWrongRegionCount, "submission", "a block does not form exactly d regions",
       "blok ne tvori natanko d območij"},
  }};
  // The std::array converts to a std::span<const CheckCode> of its full length.
  return kCodes;
}

}  // namespace pelvano::contest

/*
 * Turns a row check's failure kind into its code, taken from the caller's code table, and into
 * fixed Slovene words. The same kinds can thus carry different codes for each caller while the
 * wording stays shared.
 */
#include "task/row_failure.h"

#include "task/check_failure.h"

namespace pelvano {

// kTooMany leaves the switch and takes the last return, as does any value outside the listed
// kinds.
std::int32_t codeOf(const RowCheckCodes& codes, RowFailure failure) {
  switch (failure) {
    case RowFailure::kTooFew:
      return codes.tooFew;
    case RowFailure::kNotDigit:
      return codes.notDigit;
    case RowFailure::kOverflow:
      return codes.overflow;
    case RowFailure::kTooLarge:
      return codes.tooLarge;
    case RowFailure::kTotal:
      return codes.total;
    case RowFailure::kNoRow:
      return codes.noRow;
    case RowFailure::kTooMany:
      break;
  }
  return codes.tooMany;
}

// E.g. row 3 gives "v 3. vrstici mreze je ".
std::string gridRowPlace(std::int32_t row) {
  return "v " + decimal(row) + ". vrstici mreze je ";
}

// What the argument means depends on the kind: e.g. kNotDigit with 65 gives "znak s kodo 65, ki ni
// stevka". kOverflow and kTooLarge share their words; only their codes tell them apart.
std::string rowFailureWords(RowFailure failure, std::int64_t argument) {
  switch (failure) {
    case RowFailure::kTooFew:
      return "le " + decimal(argument) + " stevil";
    case RowFailure::kNotDigit:
      return "znak s kodo " + decimal(argument) + ", ki ni stevka";
    case RowFailure::kOverflow:
    case RowFailure::kTooLarge:
      return decimal(argument) + ". stevilo preveliko";
    case RowFailure::kTotal:
      return "pri " + decimal(argument) + ". skupno prebivalstvo preveliko";
    case RowFailure::kNoRow:
      return "manjka " + decimal(argument) + ". vrstica mreze";
    case RowFailure::kTooMany:
      break;
  }
  return "vec kot " + decimal(argument) + " stevil";
}

}  // namespace pelvano

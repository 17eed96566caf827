// The library's C++ interface over the core: the same readers, evaluation and scoring as
// `Pelvano eval`, and the tracker of regions.
#include <pelvano/pelvano.hpp>

#include <algorithm>
#include <new>
#include <optional>

#include "evaluation/evaluation.h"
#include "platform/byte_source.h"
#include "scoring/region_finder.h"
#include "task/limits.h"
#include "tracker/region_tracker.h"

namespace pelvano::lib {

// The task as the core holds it, for evaluations, and its cases as the library shows them.
struct Task::State {
  // The core's whole reading of the task, kept so that evaluate(Task, Input) hands it to
  // evaluateSubmission without reading the task again.
  TaskReading reading;
  // Each case as the library shows it, its populations flattened row by row: cell (r, c) sits at r
  // * width + c.
  std::vector<Case> cases;
};

namespace {

// The outcome of reading a file, as the library tells it: nothing when it passed.
void throwIfFailed(const Outcome& outcome) {
  // A check failure becomes a CheckFailure with its code and the report's first line. An
  // unexpected outcome becomes bad_alloc when memory ran out, and a runtime_error otherwise. Any
  // other outcome returns quietly.
  if (outcome.showsFailure()) throw CheckFailure(outcome.failure.code, firstReportLine(outcome));
  if (outcome.kind == Outcome::Kind::kUnexpected) {
    if (outcome.reason == kMemoryExhausted) throw std::bad_alloc();
    throw std::runtime_error("Pelvano: " + outcome.reason);
  }
}

// Reads the task first and throws before any case is copied, so a Task is only built from a
// reading that passed.
Task::State readState(ByteSource& source) {
  Task::State state{readTask(source), {}};
  throwIfFailed(state.reading.outcome);
  for (const TestCase& testCase : state.reading.task.cases) {
    Case shown{testCase.number, testCase.w, testCase.h, testCase.d, {}};
    // Reserved once for all w * h cells, with the product taken in size_t rather than in 32 bits.
    shown.populations.reserve(static_cast<std::size_t>(testCase.w) *
                              static_cast<std::size_t>(testCase.h));
    for (std::int32_t row = 0; row < testCase.h; ++row) {
      // Copied one row at a time through row(), taking exactly w cells from each. For a 3 by 2
      // case, row 1 fills indices 3 to 5.
      const std::int32_t* cells = testCase.populations.row(row);
      shown.populations.insert(shown.populations.end(), cells, cells + testCase.w);
    }
    state.cases.push_back(std::move(shown));
  }
  return state;
}

// A case's grid of `labels` checked against it: the cell count, and every label 0 to the
// largest a submission may hold; the populations as a task's case has them.
void checkGrid(const Case& testCase, std::span<const std::int32_t> labels) {
  // The case is checked as well as the labels, against the same bounds a task's case keeps: each
  // side from 1 to kMaxSide, and exactly width * height populations.
  if (testCase.width < 1 || testCase.height < 1 || testCase.width > kMaxSide ||
      testCase.height > kMaxSide ||
      testCase.populations.size() !=
          static_cast<std::size_t>(testCase.width) * static_cast<std::size_t>(testCase.height)) {
    throw std::invalid_argument("Pelvano: the case is no grid of 1 to 300 by 1 to 300 cells");
  }
  // Summed in 64 bits: 300 * 300 cells of up to 1000000 each reach 9e10, which is past any 32-bit
  // value.
  std::int64_t total = 0;
  for (const std::int32_t population : testCase.populations) {
    if (population < 0 || population > kMaxPopulation)
      throw std::invalid_argument("Pelvano: a population is not between 0 and 1000000");
    total += population;
  }
  if (total > kMaxTotalPopulation)
    throw std::invalid_argument("Pelvano: the case's populations total more than 2000000000");
  // Checked after the case, so the count compared is the case's verified width * height.
  if (labels.size() != testCase.populations.size()) {
    throw std::invalid_argument("Pelvano: " + std::to_string(labels.size()) +
                                " labels for a grid of " + std::to_string(testCase.height) +
                                " rows of " + std::to_string(testCase.width));
  }
  // The first label out of range is reported by its flat index. In a grid 3 wide, index 7 is row
  // 2, column 1.
  const auto bad = std::find_if(labels.begin(), labels.end(),
                                [](std::int32_t label) { return label < 0 || label > kMaxLabel; });
  if (bad != labels.end()) {
    throw std::invalid_argument("Pelvano: the label " + std::to_string(*bad) + " of cell " +
                                std::to_string(bad - labels.begin()) +
                                " is not between 0 and 999999999");
  }
}

}  // namespace

namespace {

// The source an input is read from.
class InputSource {
 public:
  // Exactly one of the two optionals is built, in place, according to the input's kind.
  explicit InputSource(const Input& input) {
    if (input.isFile())
      file_.emplace(input.path());
    else
      memory_.emplace(input.bytes());
  }
  // Returns whichever source was built. It stays valid only while this InputSource lives, which is
  // why each caller keeps it as a local for the whole read.
  ByteSource& source() { return file_ ? static_cast<ByteSource&>(*file_) : *memory_; }

 private:
  std::optional<FileByteSource> file_;
  std::optional<MemoryByteSource> memory_;
};

}  // namespace

// The state is shared and const, so copies of a Task point at one reading and one set of cases.
Task Task::read(const Input& file) {
  InputSource input(file);
  return Task(std::make_shared<const State>(readState(input.source())));
}

Task Task::fromBytes(std::string_view bytes) {
  return read(Input::bytes(bytes));
}

Task Task::fromFile(const std::string& path) {
  return read(Input::file(path));
}

const std::vector<Case>& Task::cases() const {
  return state_->cases;
}

// Case numbers start at 1: number 1 is cases[0], and 0 or anything past the count throws.
const Case& Task::at(std::int32_t number) const {
  if (number < 1 || static_cast<std::size_t>(number) > state_->cases.size()) {
    throw std::out_of_range("Pelvano: the task has no case " + std::to_string(number));
  }
  return state_->cases[static_cast<std::size_t>(number - 1)];
}

std::string evaluate(const Task& task, const Input& submission) {
  InputSource input(submission);
  return reportText(evaluateSubmission(task.state().reading, input.source()));
}

// Both sources stay alive until the core's evaluate has read them both.
std::string evaluate(const Input& task, const Input& submission) {
  InputSource taskInput(task);
  InputSource submissionInput(submission);
  return pelvano::evaluate(taskInput.source(), submissionInput.source());
}

Score score(const Case& testCase, std::span<const std::int32_t> labels) {
  checkGrid(testCase, labels);
  // The grids with the border the region finder reads: the cell after each row of labels
  // ends its runs.
  const std::int32_t w = testCase.width;
  const std::int32_t h = testCase.height;
  // Every cell starts as kRowEnd and only the w label cells of each row are overwritten, so the
  // border cell after each row keeps kRowEnd. The population border stays 0.
  std::vector<std::int32_t> labelCells(LabelGrid::cellCount(w, h), kRowEnd);
  std::vector<std::int32_t> populationCells(PopulationGrid::cellCount(w, h), 0);
  const LabelGrid labelGrid(labelCells.data(), w, h);
  const PopulationGrid populationGrid(populationCells.data(), w, h);
  for (std::int32_t row = 0; row < h; ++row) {
    // Taken as ptrdiff_t before indexing the spans. With w = 4, row 2 copies flat cells 8 to 11
    // into the grid's row 2.
    const auto from = static_cast<std::ptrdiff_t>(row) * w;
    std::copy_n(labels.begin() + from, w, labelGrid.row(row));
    std::copy_n(testCase.populations.begin() + from, w, populationGrid.row(row));
  }
  const RegionTotals totals = RegionFinder().findTotals(labelGrid, populationGrid);
  // The score is the region count and the spread between the largest and smallest region totals,
  // narrowed to 32 bits.
  return {totals.count, static_cast<std::int32_t>(totals.largest - totals.smallest)};
}

namespace {

Score scoreOf(const RegionTracker::Totals& totals) {
  return {totals.regions, static_cast<std::int32_t>(totals.spread)};
}

}  // namespace

// The grid is checked before the tracker is built. The labels are copied into a vector that the
// RegionTracker receives, so the caller's span need not outlive the Tracker.
Tracker::Tracker(const Case& testCase, std::span<const std::int32_t> labels) : d_(testCase.d) {
  checkGrid(testCase, labels);
  tracker_ =
      std::make_unique<RegionTracker>(testCase.width, testCase.height, testCase.populations,
                                      std::vector<std::int32_t>(labels.begin(), labels.end()));
}

// Defaulted here, where RegionTracker is a complete type, as the unique_ptr member requires.
Tracker::~Tracker() = default;
Tracker::Tracker(Tracker&&) noexcept = default;
Tracker& Tracker::operator=(Tracker&&) noexcept = default;

// Rejects any row or column outside the grid, then returns the row-major index: row 1, column 2 in
// a width of 5 gives 7.
std::int32_t Tracker::cell(std::int32_t row, std::int32_t column) const {
  if (row < 0 || row >= tracker_->height() || column < 0 || column >= tracker_->width()) {
    throw std::out_of_range("Pelvano: no cell at row " + std::to_string(row) + ", column " +
                            std::to_string(column));
  }
  return row * tracker_->width() + column;
}

std::int32_t Tracker::checkedLabel(std::int32_t label) const {
  if (label < 0 || label > kMaxLabel) {
    throw std::invalid_argument("Pelvano: the label " + std::to_string(label) +
                                " is not between 0 and 999999999");
  }
  return label;
}

// Both the cell and the label are checked before the tracker changes, so a bad argument throws and
// leaves the labels as they were.
Score Tracker::flip(std::int32_t row, std::int32_t column, std::int32_t label) {
  return scoreOf(tracker_->flip(cell(row, column), checkedLabel(label)));
}

// The same checks as flip, but through the const tryFlip, which only reports the score the flip
// would give.
Score Tracker::tryFlip(std::int32_t row, std::int32_t column, std::int32_t label) const {
  return scoreOf(tracker_->tryFlip(cell(row, column), checkedLabel(label)));
}

void Tracker::tryFlips(std::span<const std::int32_t> rows, std::span<const std::int32_t> columns,
                       std::span<const std::int32_t> labels, std::span<Score> scores) const {
  // All four lengths are compared before any score is written. A throw from a later tryFlip still
  // leaves the earlier scores filled in.
  if (columns.size() != rows.size() || labels.size() != rows.size() ||
      scores.size() != rows.size()) {
    throw std::invalid_argument("Pelvano: rows, columns, labels and scores of different lengths");
  }
  for (std::size_t i = 0; i < rows.size(); ++i)
    scores[i] = tryFlip(rows[i], columns[i], labels[i]);
}

bool Tracker::undo() {
  return tracker_->undo();
}

Score Tracker::score() const {
  return scoreOf(tracker_->totals());
}

std::int32_t Tracker::width() const {
  return tracker_->width();
}

std::int32_t Tracker::height() const {
  return tracker_->height();
}

std::int32_t Tracker::label(std::int32_t row, std::int32_t column) const {
  return tracker_->label(cell(row, column));
}

std::vector<std::int32_t> Tracker::labels() const {
  return tracker_->labels();
}

std::int32_t Tracker::regionOf(std::int32_t row, std::int32_t column) const {
  return tracker_->regionOf(cell(row, column));
}

// The region id is checked with isRegion before the tracker is asked for its population; an
// unknown id throws out_of_range.
std::int64_t Tracker::population(std::int32_t region) const {
  if (!tracker_->isRegion(region))
    throw std::out_of_range("Pelvano: no region " + std::to_string(region));
  return tracker_->population(region);
}

std::int32_t Tracker::size(std::int32_t region) const {
  if (!tracker_->isRegion(region))
    throw std::out_of_range("Pelvano: no region " + std::to_string(region));
  return tracker_->size(region);
}

}  // namespace pelvano::lib

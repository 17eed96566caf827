// Pelvano as a library: the task "Tolvarustepnik" read and checked, submissions evaluated to
// the report `Pelvano eval` writes, grids of labels scored, and a tracker of one grid's
// regions for local searches, all on the evaluator's own core.
//
//   #include <pelvano/pelvano.hpp>
//   const pelvano::lib::Task task = pelvano::lib::Task::fromFile("input.txt");
//   std::string report = pelvano::lib::evaluate(task, pelvano::lib::Input::file("output.txt"));
//   pelvano::lib::Tracker tracker(task.at(1), labels);  // labels: h rows of w, row-major
//   const pelvano::lib::Score after = tracker.flip(0, 4, 7);
//
// Failures are exceptions: a file that fails a check throws CheckFailure, with the code and
// the failure line of the report; labels or shapes that are no grid of the case throw
// std::invalid_argument, never a score.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelvano {
class RegionTracker;
}

namespace pelvano::lib {

// A check that a file failed, as the report names it.
class CheckFailure : public std::runtime_error {
 public:
  CheckFailure(std::int32_t code, const std::string& line)
      : std::runtime_error(line), code_(code) {}
  // The check's fixed code ("Napaka [Pelvano:CODE]").
  std::int32_t code() const { return code_; }
  // The report's failure line, without its line feed: "Napaka [Pelvano:195]: ...".
  std::string message() const { return what(); }

 private:
  std::int32_t code_;
};

// A file as the library takes it: its bytes (which the caller keeps while a call reads them),
// or its path. A file that cannot be read reads as one without bytes, as in `Pelvano eval`.
class Input {
 public:
  static Input bytes(std::string_view bytes) { return Input(bytes, {}, false); }
  static Input file(std::string path) { return Input({}, std::move(path), true); }
  bool isFile() const { return isFile_; }
  std::string_view bytes() const { return bytes_; }
  const std::string& path() const { return path_; }

 private:
  Input(std::string_view bytes, std::string path, bool isFile)
      : bytes_(bytes), path_(std::move(path)), isFile_(isFile) {}
  std::string_view bytes_;
  std::string path_;
  bool isFile_;
};

// One test case of the task.
struct Case {
  std::int32_t number = 0;  // from 1, its place in the task
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t d = 0;                     // the regions a block must form
  std::vector<std::int32_t> populations;  // height rows of width, row-major
};

// A task file read and checked; its cases are then only read, by any number of threads.
class Task {
 public:
  // Throws CheckFailure when the file fails a check of the task file (one that cannot be
  // read fails the first, as in `Pelvano eval`).
  static Task read(const Input& file);
  static Task fromBytes(std::string_view bytes);
  static Task fromFile(const std::string& path);

  const std::vector<Case>& cases() const;
  // Case `number` (from 1); std::out_of_range outside the task.
  const Case& at(std::int32_t number) const;

  struct State;
  const State& state() const { return *state_; }

 private:
  explicit Task(std::shared_ptr<const State> state) : state_(std::move(state)) {}
  std::shared_ptr<const State> state_;
};

// The report `Pelvano eval` writes for a submission, byte for byte (its lines end in LF):
// against a task read already, or against a task file, which may fail a check (the report is
// then that failure, as in `Pelvano eval`).
std::string evaluate(const Task& task, const Input& submission);
std::string evaluate(const Input& task, const Input& submission);

// A grid's regions: how many, and the most populous one's population minus the least's.
struct Score {
  std::int32_t regions = 0;
  std::int32_t spread = 0;
  friend bool operator==(const Score&, const Score&) = default;
};

// The score of `labels` (height rows of width, row-major, each 0 to 999999999) for the case,
// whatever its region count; the case's d is met when regions == d.
Score score(const Case& testCase, std::span<const std::int32_t> labels);

// One case's grid of labels and its regions (maximal edge-connected sets of one label: two
// separate parts of a label are two regions), followed through one cell's changes at a time.
// A change costs constant time where the changed cell's 3 by 3 neighbourhood decides, and
// otherwise time in the smaller side of a cut or of a merge.
class Tracker {
 public:
  Tracker(const Case& testCase, std::span<const std::int32_t> labels);
  ~Tracker();
  Tracker(Tracker&&) noexcept;
  Tracker& operator=(Tracker&&) noexcept;

  // Sets one cell's label; the score after it. undo() takes it back.
  Score flip(std::int32_t row, std::int32_t column, std::int32_t label);
  // The score flip() would give; nothing changes.
  Score tryFlip(std::int32_t row, std::int32_t column, std::int32_t label) const;
  // Each move tried from the same grid: scores[i] for the move (rows[i], columns[i],
  // labels[i]); all spans of one length.
  void tryFlips(std::span<const std::int32_t> rows, std::span<const std::int32_t> columns,
                std::span<const std::int32_t> labels, std::span<Score> scores) const;
  // Takes back the last flip not yet taken back (the last 65536 flips are kept at least);
  // false when there is none.
  bool undo();

  Score score() const;
  std::int32_t d() const { return d_; }
  bool valid() const { return score().regions == d_; }  // exactly d regions
  std::int32_t width() const;
  std::int32_t height() const;
  std::int32_t label(std::int32_t row, std::int32_t column) const;
  std::vector<std::int32_t> labels() const;  // a copy, row-major
  // A cell's region: a number that stays the region's while the region lasts.
  std::int32_t regionOf(std::int32_t row, std::int32_t column) const;
  // A region's population and cell count; std::out_of_range for no region.
  std::int64_t population(std::int32_t region) const;
  std::int32_t size(std::int32_t region) const;

 private:
  std::int32_t cell(std::int32_t row, std::int32_t column) const;
  std::int32_t checkedLabel(std::int32_t label) const;
  std::unique_ptr<RegionTracker> tracker_;
  std::int32_t d_ = 0;
};

}  // namespace pelvano::lib

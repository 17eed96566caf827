// The library for JavaScript, through Emscripten's embind: what index.js wraps under the
// names of the package pelvano. Every call answers a result object, {ok, value} or {ok: false,
// kind, code, message}, which index.js turns into a value or an exception: no C++ exception
// crosses into JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <pelvano/pelvano.hpp>
#include <string>
#include <vector>

using emscripten::val;
using pelvano::lib::Score;

namespace {

// Builds the failure object that index.js turns into an exception; `code` is the check's code for
// kind "check" and 0 for every other kind guarded produces.
val failed(const char* kind, std::int32_t code, const std::string& message) {
  val result = val::object();
  result.set("ok", false);
  result.set("kind", kind);
  result.set("code", code);
  result.set("message", message);
  return result;
}

// Runs `work` and wraps its value as {ok: true, value}. The catch clauses run from most to least
// specific, so CheckFailure, a std::runtime_error, is caught before the last std::exception clause
// and keeps its code. Only exceptions derived from std::exception become result objects.
template <class Work>
val guarded(Work&& work) {
  try {
    // The object is built before `work` runs; when `work` throws, it is dropped and a failure
    // object is returned instead.
    val result = val::object();
    result.set("ok", true);
    result.set("value", work());
    return result;
  } catch (const pelvano::lib::CheckFailure& failure) {
    return failed("check", failure.code(), failure.message());
  } catch (const std::invalid_argument& failure) {
    return failed("argument", 0, failure.what());
  } catch (const std::out_of_range& failure) {
    return failed("range", 0, failure.what());
  } catch (const std::bad_alloc&) {
    return failed("memory", 0, "Pelvano: out of memory");
  } catch (const std::exception& failure) {
    return failed("internal", 0, failure.what());
  }
}

// Bytes as JavaScript holds them: a Uint8Array of their own.
val bytesOf(const std::string& bytes) {
  // typed_memory_view only looks into the module's memory; constructing a new Uint8Array from it
  // copies the bytes, so the result stays valid after `bytes` is destroyed.
  return val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(bytes.size(),
                                          reinterpret_cast<const unsigned char*>(bytes.data())));
}

std::vector<std::int32_t> cellsOf(const val& array) {
  // Converts each element of a JavaScript array or typed array to an int32, giving a vector the
  // library can read for the length of the call.
  return emscripten::convertJSArrayToNumberVector<std::int32_t>(array);
}

// Numbers as JavaScript holds them: an Int32Array of their own.
val int32Array(const std::vector<std::int32_t>& numbers) {
  return val::global("Int32Array")
      .new_(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

val scoreOf(const Score& score) {
  val shown = val::object();
  shown.set("regions", score.regions);
  shown.set("spread", score.spread);
  return shown;
}

// `populations` becomes an Int32Array of its own, so JavaScript keeps the case's numbers even
// after freeTask.
val caseOf(const pelvano::lib::Case& testCase) {
  val shown = val::object();
  shown.set("number", testCase.number);
  shown.set("width", testCase.width);
  shown.set("height", testCase.height);
  shown.set("d", testCase.d);
  shown.set("populations", int32Array(testCase.populations));
  return shown;
}

// A task read, kept by JavaScript while its cases are used.
class JsTask {
 public:
  // Task::fromBytes throws CheckFailure when the bytes fail a check, which guarded in readTask
  // turns into a "check" result.
  explicit JsTask(std::string bytes) : task_(pelvano::lib::Task::fromBytes(bytes)) {}
  const pelvano::lib::Task& task() const { return task_; }

 private:
  pelvano::lib::Task task_;
};

// Bytes come in as std::string, which embind fills from a Uint8Array byte for byte.
val readTask(const std::string& bytes) {
  return guarded([&] {
    // The task is allocated here and handed to JavaScript as its address in `handle`; it lives
    // until freeTask is called with that handle. When the constructor throws, the allocation is
    // released and no handle is made.
    auto* task = new JsTask(bytes);
    val cases = val::array();
    for (const pelvano::lib::Case& testCase : task->task().cases())
      cases.call<void>("push", caseOf(testCase));
    val shown = val::object();
    shown.set("handle", reinterpret_cast<std::uintptr_t>(task));
    shown.set("cases", cases);
    return shown;
  });
}

// Reads a handle back as a task; the handle must come from readTask and not yet be freed, because
// it is not checked here.
const JsTask& taskAt(std::uintptr_t handle) {
  return *reinterpret_cast<const JsTask*>(handle);
}

void freeTask(std::uintptr_t handle) {
  delete reinterpret_cast<JsTask*>(handle);
}

val evaluate(const std::string& task, const std::string& submission) {
  return guarded([&] {
    return bytesOf(pelvano::lib::evaluate(pelvano::lib::Input::bytes(task),
                                          pelvano::lib::Input::bytes(submission)));
  });
}

val score(std::uintptr_t task, std::int32_t number, const val& labels) {
  return guarded([&] {
    // Task::at throws std::out_of_range for a number outside 1 to the case count, giving kind
    // "range"; labels that are no grid of the case throw std::invalid_argument, giving "argument".
    return scoreOf(pelvano::lib::score(taskAt(task).task().at(number), cellsOf(labels)));
  });
}

// A tracker, the task it reads kept alive by JavaScript.
val newTracker(std::uintptr_t task, std::int32_t number, const val& labels) {
  return guarded([&] {
    // The tracker's address is the handle JavaScript keeps; freeTracker deletes it.
    auto* tracker = new pelvano::lib::Tracker(taskAt(task).task().at(number), cellsOf(labels));
    return val(reinterpret_cast<std::uintptr_t>(tracker));
  });
}

pelvano::lib::Tracker& trackerAt(std::uintptr_t handle) {
  return *reinterpret_cast<pelvano::lib::Tracker*>(handle);
}

void freeTracker(std::uintptr_t handle) {
  delete &trackerAt(handle);
}

val flip(std::uintptr_t tracker, std::int32_t row, std::int32_t column, std::int32_t label) {
  return guarded([&] { return scoreOf(trackerAt(tracker).flip(row, column, label)); });
}

val tryFlip(std::uintptr_t tracker, std::int32_t row, std::int32_t column, std::int32_t label) {
  return guarded([&] { return scoreOf(trackerAt(tracker).tryFlip(row, column, label)); });
}

// Each move is tried against the same grid, since tryFlip changes nothing; the answer is [regions,
// spreads], two Int32Arrays indexed like the inputs.
val tryFlips(std::uintptr_t tracker, const val& rows, const val& columns, const val& labels) {
  return guarded([&] {
    const std::vector<std::int32_t> r = cellsOf(rows);
    const std::vector<std::int32_t> c = cellsOf(columns);
    const std::vector<std::int32_t> l = cellsOf(labels);
    // Checked before any move is tried, so a length mismatch gives an "argument" result and no
    // partial scores.
    if (c.size() != r.size() || l.size() != r.size())
      throw std::invalid_argument("Pelvano: rows, columns and labels of one length");
    std::vector<std::int32_t> regions(r.size());
    std::vector<std::int32_t> spreads(r.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
      const Score score = trackerAt(tracker).tryFlip(r[i], c[i], l[i]);
      regions[i] = score.regions;
      spreads[i] = score.spread;
    }
    val pair = val::array();
    pair.call<void>("push", int32Array(regions));
    pair.call<void>("push", int32Array(spreads));
    return pair;
  });
}

// Returns the bare boolean rather than a result object, as trackerScore and trackerLabels return
// bare values too.
bool undo(std::uintptr_t tracker) {
  return trackerAt(tracker).undo();
}

val trackerScore(std::uintptr_t tracker) {
  return scoreOf(trackerAt(tracker).score());
}

val trackerLabels(std::uintptr_t tracker) {
  return int32Array(trackerAt(tracker).labels());
}

val regionOf(std::uintptr_t tracker, std::int32_t row, std::int32_t column) {
  return guarded([&] { return val(trackerAt(tracker).regionOf(row, column)); });
}

val region(std::uintptr_t tracker, std::int32_t number) {
  return guarded([&] {
    val shown = val::object();
    // A JavaScript number holds the int64 population exactly up to 2^53; population and size throw
    // std::out_of_range for a number that names no region, giving kind "range".
    shown.set("population", static_cast<double>(trackerAt(tracker).population(number)));
    shown.set("size", trackerAt(tracker).size(number));
    return shown;
  });
}

}  // namespace

// Registers each function under the name index.js calls; handles pass as unsigned integers holding
// addresses.
EMSCRIPTEN_BINDINGS(pelvano) {
  emscripten::function("readTask", &readTask);
  emscripten::function("freeTask", &freeTask);
  emscripten::function("evaluate", &evaluate);
  emscripten::function("score", &score);
  emscripten::function("newTracker", &newTracker);
  emscripten::function("freeTracker", &freeTracker);
  emscripten::function("flip", &flip);
  emscripten::function("tryFlip", &tryFlip);
  emscripten::function("tryFlips", &tryFlips);
  emscripten::function("undo", &undo);
  emscripten::function("trackerScore", &trackerScore);
  emscripten::function("trackerLabels", &trackerLabels);
  emscripten::function("regionOf", &regionOf);
  emscripten::function("region", &region);
}

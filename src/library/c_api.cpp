// The C interface over the C++ one: every exception caught here and told as a status.
#include <pelvano/pelvano.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <pelvano/pelvano.hpp>
#include <span>
#include <string>

// The opaque handle of the C interface: created with new by the read functions, and freed by
// pelvano_task_free.
struct pelvano_task {
  pelvano::lib::Task task;
};

// Created with new by pelvano_tracker_new, and freed by pelvano_tracker_free.
struct pelvano_tracker {
  pelvano::lib::Tracker tracker;
};

namespace {

// A copy of `text` that pelvano_free frees; NULL without memory for it.
char* copied(const std::string& text) {
  // Uses malloc so that pelvano_free, which calls std::free, can release it; the +1 copies the
  // terminating NUL too.
  auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// Clearing first frees any earlier message, so one error struct can be reused across calls; with a
// NULL error the status is still returned.
pelvano_status fail(pelvano_error* error, pelvano_status status, std::int32_t code,
                    const char* message) {
  if (error != nullptr) {
    pelvano_error_clear(error);
    error->status = status;
    error->code = code;
    error->message = copied(message);
  }
  return status;
}

// Runs `work`; every exception becomes its status. A call that succeeds leaves the error new.
template <class Work>
pelvano_status guarded(pelvano_error* error, Work&& work) {
  // The specific handlers come before std::exception, which would otherwise catch those exceptions
  // first.
  try {
    work();
    pelvano_error_clear(error);
    return PELVANO_OK;
  } catch (const pelvano::lib::CheckFailure& failure) {
    return fail(error, PELVANO_CHECK_FAILED, failure.code(), failure.what());
  } catch (const std::invalid_argument& failure) {
    return fail(error, PELVANO_INVALID_ARGUMENT, 0, failure.what());
  } catch (const std::out_of_range& failure) {
    return fail(error, PELVANO_INVALID_ARGUMENT, 0, failure.what());
  } catch (const std::bad_alloc&) {
    return fail(error, PELVANO_OUT_OF_MEMORY, 0, "Pelvano: out of memory");
  } catch (const std::exception& failure) {
    return fail(error, PELVANO_INTERNAL, 0, failure.what());
  } catch (...) {
    return fail(error, PELVANO_INTERNAL, 0, "Pelvano: unknown failure");
  }
}

// A failed copy throws bad_alloc, so guarded reports PELVANO_OUT_OF_MEMORY; the size given back
// excludes the NUL.
void giveReport(const std::string& report, char** out, size_t* size) {
  *out = copied(report);
  if (*out == nullptr) throw std::bad_alloc();
  *size = report.size();
}

pelvano_score scoreOf(const pelvano::lib::Score& score) {
  return {score.regions, score.spread};
}

// A NULL labels pointer gives an empty span whatever count says.
std::span<const std::int32_t> labelsOf(const int32_t* labels, size_t count) {
  return {labels, labels == nullptr ? 0 : count};
}

}  // namespace

extern "C" {

// Resets the struct to PELVANO_OK with no message, freeing the old message; a NULL error is
// ignored.
void pelvano_error_clear(pelvano_error* error) {
  if (error == nullptr) return;
  std::free(error->message);
  *error = {PELVANO_OK, 0, nullptr};
}

pelvano_status pelvano_task_read(const char* bytes, size_t size, pelvano_task** task,
                                 pelvano_error* error) {
  // A NULL bytes pointer is read as empty input, even with a nonzero size.
  return guarded(error, [&] {
    *task = new pelvano_task{pelvano::lib::Task::fromBytes({bytes, bytes == nullptr ? 0 : size})};
  });
}

pelvano_status pelvano_task_read_file(const char* path, pelvano_task** task, pelvano_error* error) {
  // A NULL path becomes the empty path, which the reader then refuses like any path it cannot
  // open.
  return guarded(error,
                 [&] { *task = new pelvano_task{pelvano::lib::Task::fromFile(path ? path : "")}; });
}

void pelvano_task_free(pelvano_task* task) {
  delete task;
}

int32_t pelvano_task_case_count(const pelvano_task* task) {
  // The task is dereferenced without a check and must not be NULL; the count is narrowed to
  // int32_t.
  return static_cast<int32_t>(task->task.cases().size());
}

pelvano_status pelvano_task_case(const pelvano_task* task, int32_t number, pelvano_case* out,
                                 pelvano_error* error) {
  return guarded(error, [&] {
    // `found` refers to the case held in the task, so the populations pointer placed in `out`
    // points into the task's own storage and is valid only while the task lives.
    const pelvano::lib::Case& found = task->task.at(number);
    *out = {found.number, found.width, found.height, found.d, found.populations.data()};
  });
}

pelvano_status pelvano_evaluate(const pelvano_task* task, const char* submission, size_t size,
                                char** report, size_t* report_size, pelvano_error* error) {
  return guarded(error, [&] {
    // The report is a malloc'd, NUL-ended copy that the caller frees with pelvano_free.
    giveReport(pelvano::lib::evaluate(
                   task->task, pelvano::lib::Input::bytes({submission, submission ? size : 0})),
               report, report_size);
  });
}

pelvano_status pelvano_evaluate_bytes(const char* task, size_t task_size, const char* submission,
                                      size_t submission_size, char** report, size_t* report_size,
                                      pelvano_error* error) {
  return guarded(error, [&] {
    giveReport(pelvano::lib::evaluate(
                   pelvano::lib::Input::bytes({task, task ? task_size : 0}),
                   pelvano::lib::Input::bytes({submission, submission ? submission_size : 0})),
               report, report_size);
  });
}

pelvano_status pelvano_evaluate_files(const char* task_path, const char* submission_path,
                                      char** report, size_t* report_size, pelvano_error* error) {
  return guarded(error, [&] {
    giveReport(
        pelvano::lib::evaluate(pelvano::lib::Input::file(task_path ? task_path : ""),
                               pelvano::lib::Input::file(submission_path ? submission_path : "")),
        report, report_size);
  });
}

void pelvano_free(void* memory) {
  std::free(memory);
}

pelvano_status pelvano_score_labels(const pelvano_task* task, int32_t number, const int32_t* labels,
                                    size_t count, pelvano_score* out, pelvano_error* error) {
  return guarded(error, [&] {
    *out = scoreOf(pelvano::lib::score(task->task.at(number), labelsOf(labels, count)));
  });
}

pelvano_status pelvano_tracker_new(const pelvano_task* task, int32_t number, const int32_t* labels,
                                   size_t count, pelvano_tracker** tracker, pelvano_error* error) {
  return guarded(error, [&] {
    *tracker =
        new pelvano_tracker{pelvano::lib::Tracker(task->task.at(number), labelsOf(labels, count))};
  });
}

void pelvano_tracker_free(pelvano_tracker* tracker) {
  delete tracker;
}

pelvano_status pelvano_tracker_flip(pelvano_tracker* tracker, int32_t row, int32_t column,
                                    int32_t label, pelvano_score* out, pelvano_error* error) {
  return guarded(error, [&] { *out = scoreOf(tracker->tracker.flip(row, column, label)); });
}

pelvano_status pelvano_tracker_try_flip(const pelvano_tracker* tracker, int32_t row, int32_t column,
                                        int32_t label, pelvano_score* out, pelvano_error* error) {
  return guarded(error, [&] { *out = scoreOf(tracker->tracker.tryFlip(row, column, label)); });
}

pelvano_status pelvano_tracker_try_flips(const pelvano_tracker* tracker, size_t count,
                                         const int32_t* rows, const int32_t* columns,
                                         const int32_t* labels, int32_t* regions, int32_t* spreads,
                                         pelvano_error* error) {
  return guarded(error, [&] {
    // Each of rows, columns, labels, regions and spreads must hold `count` entries; an exception
    // stops the loop, leaving the results written so far in place.
    for (size_t i = 0; i < count; ++i) {
      const pelvano::lib::Score score = tracker->tracker.tryFlip(rows[i], columns[i], labels[i]);
      regions[i] = score.regions;
      spreads[i] = score.spread;
    }
  });
}

int pelvano_tracker_undo(pelvano_tracker* tracker) {
  // Returns 1 when undo() reports true, 0 otherwise, with no status or error struct.
  return tracker->tracker.undo() ? 1 : 0;
}

pelvano_score pelvano_tracker_score(const pelvano_tracker* tracker) {
  return scoreOf(tracker->tracker.score());
}

void pelvano_tracker_labels(const pelvano_tracker* tracker, int32_t* labels) {
  const std::vector<std::int32_t> copy = tracker->tracker.labels();
  // The caller's buffer must hold as many labels as the tracker has; nothing is checked and no
  // status is returned.
  std::memcpy(labels, copy.data(), copy.size() * sizeof(int32_t));
}

pelvano_status pelvano_tracker_region_of(const pelvano_tracker* tracker, int32_t row,
                                         int32_t column, int32_t* region, pelvano_error* error) {
  return guarded(error, [&] { *region = tracker->tracker.regionOf(row, column); });
}

pelvano_status pelvano_tracker_region(const pelvano_tracker* tracker, int32_t region,
                                      int64_t* population, int32_t* size, pelvano_error* error) {
  // The population is written before the size is asked for, so a throw from size() leaves the
  // population already written.
  return guarded(error, [&] {
    *population = tracker->tracker.population(region);
    *size = tracker->tracker.size(region);
  });
}

}  // extern "C"

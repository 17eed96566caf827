/* Pelvano as a library, for C and for other languages' foreign-function interfaces: the same
 * as pelvano.hpp, with no exception crossing it. Every call that can fail returns a status and,
 * where `error` is not NULL, fills it in: the status, the check code of a file's failed check,
 * and a message (the report's failure line for a failed check) that pelvano_error_clear frees;
 * a call that succeeds clears it.
 * Objects and strings the library allocates are freed by the matching *_free function. */
#ifndef PELVANO_H
#define PELVANO_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum pelvano_status {
  PELVANO_OK = 0,
  PELVANO_CHECK_FAILED = 1,     /* a file failed a check: error->code, error->message */
  PELVANO_INVALID_ARGUMENT = 2, /* labels, a shape, a cell or a region that does not fit */
  PELVANO_OUT_OF_MEMORY = 3,
  PELVANO_INTERNAL = 4 /* a fault of the library's own: error->message says what */
} pelvano_status;

typedef struct pelvano_error {
  pelvano_status status;
  int32_t code;  /* the check's code, for PELVANO_CHECK_FAILED; 0 otherwise */
  char* message; /* NUL-terminated; NULL when there is none */
} pelvano_error;

/* Frees the message and leaves the error as new. */
void pelvano_error_clear(pelvano_error* error);

typedef struct pelvano_task pelvano_task;

typedef struct pelvano_case {
  int32_t number;
  int32_t width;
  int32_t height;
  int32_t d;
  const int32_t* populations; /* height rows of width, row-major; lives as long as the task */
} pelvano_case;

typedef struct pelvano_score {
  int32_t regions;
  int32_t spread;
} pelvano_score;

pelvano_status pelvano_task_read(const char* bytes, size_t size, pelvano_task** task,
                                 pelvano_error* error);
pelvano_status pelvano_task_read_file(const char* path, pelvano_task** task, pelvano_error* error);
void pelvano_task_free(pelvano_task* task);
int32_t pelvano_task_case_count(const pelvano_task* task);
/* Case `number`, from 1. */
pelvano_status pelvano_task_case(const pelvano_task* task, int32_t number, pelvano_case* out,
                                 pelvano_error* error);

/* The report `Pelvano eval` writes, in *report (*size bytes, NUL after them), freed by
 * pelvano_free: against a task read, or a task's and a submission's bytes or paths. */
pelvano_status pelvano_evaluate(const pelvano_task* task, const char* submission, size_t size,
                                char** report, size_t* report_size, pelvano_error* error);
pelvano_status pelvano_evaluate_bytes(const char* task, size_t task_size, const char* submission,
                                      size_t submission_size, char** report, size_t* report_size,
                                      pelvano_error* error);
pelvano_status pelvano_evaluate_files(const char* task_path, const char* submission_path,
                                      char** report, size_t* report_size, pelvano_error* error);
void pelvano_free(void* memory);

/* The regions and spread of `count` labels (height rows of width) for case `number`. */
pelvano_status pelvano_score_labels(const pelvano_task* task, int32_t number, const int32_t* labels,
                                    size_t count, pelvano_score* out, pelvano_error* error);

typedef struct pelvano_tracker pelvano_tracker;

pelvano_status pelvano_tracker_new(const pelvano_task* task, int32_t number, const int32_t* labels,
                                   size_t count, pelvano_tracker** tracker, pelvano_error* error);
void pelvano_tracker_free(pelvano_tracker* tracker);
pelvano_status pelvano_tracker_flip(pelvano_tracker* tracker, int32_t row, int32_t column,
                                    int32_t label, pelvano_score* out, pelvano_error* error);
pelvano_status pelvano_tracker_try_flip(const pelvano_tracker* tracker, int32_t row, int32_t column,
                                        int32_t label, pelvano_score* out, pelvano_error* error);
/* `count` moves tried from the same grid: regions[i] and spreads[i] for move i. */
pelvano_status pelvano_tracker_try_flips(const pelvano_tracker* tracker, size_t count,
                                         const int32_t* rows, const int32_t* columns,
                                         const int32_t* labels, int32_t* regions, int32_t* spreads,
                                         pelvano_error* error);
/* 1 when a flip was taken back, 0 when there was none. */
int pelvano_tracker_undo(pelvano_tracker* tracker);
pelvano_score pelvano_tracker_score(const pelvano_tracker* tracker);
/* The labels, width * height of them, copied into `labels`. */
void pelvano_tracker_labels(const pelvano_tracker* tracker, int32_t* labels);
pelvano_status pelvano_tracker_region_of(const pelvano_tracker* tracker, int32_t row,
                                         int32_t column, int32_t* region, pelvano_error* error);
pelvano_status pelvano_tracker_region(const pelvano_tracker* tracker, int32_t region,
                                      int64_t* population, int32_t* size, pelvano_error* error);

#ifdef __cplusplus
}
#endif

#endif /* PELVANO_H */

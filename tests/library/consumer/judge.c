/* judge_c TASK SUBMISSION: the report through the C interface, or the failure's code and
 * line. */
#include <pelvano/pelvano.h>
#include <stdio.h>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  pelvano_error error = {PELVANO_OK, 0, NULL};
  char* report = NULL;
  size_t size = 0;
  if (pelvano_evaluate_files(argv[1], argv[2], &report, &size, &error) != PELVANO_OK) {
    printf("%d: %s\n", (int)error.status, error.message);
    pelvano_error_clear(&error);
    return 1;
  }
  fwrite(report, 1, size, stdout);
  pelvano_free(report);
  pelvano_task* task = NULL;
  if (pelvano_task_read(" ", 1, &task, &error) == PELVANO_CHECK_FAILED)
    printf("%d %s\n", (int)error.code, error.message);
  pelvano_error_clear(&error);
  pelvano_task_free(task);
  return 0;
}

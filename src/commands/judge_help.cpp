/*
 * Holds the whole help text that runJudgeCommandLine writes to standard output, exiting 0, when
 * parsing meets -h or --help. For the contest-system commands, that happens only when the help
 * flag stands in place of one of their first three words. The text gives each command its words,
 * what it writes and its exit statuses. Several numbers here must stay in step with the code: 2
 * for a usage error (kJudgeUsageError), and en and sl as the only languages drawOptions accepts.
 * Options shown for batch, compare, best, draw, check-task and cms come from the functions in
 * command_runs.cpp. validate, visualize and testlib read their own words, so their entries
 * describe conventions the systems code parses rather than CLI11 options.
 */
#include "commands/judge_help.h"

namespace pelvano {

// The definition is extern so that this namespace-scope const object has external linkage and the
// declaration in judge_help.h refers to it; a plain const here would stay internal to this file.
// The view points into a string literal, which has static storage, so it stays valid for the whole
// run. The raw literal keeps quotes and backticks as written and ends with a line feed. Lines are
// wrapped by hand, and CLI11's generated help is never shown, because parse catches CallForHelp
// and this text is printed instead.
extern const std::string_view kJudgeHelp =
    R"(Usage: pelvano-judge COMMAND [ARGUMENTS]

Judges submissions for the task "Tolvarustepnik" on the same checks and scoring as
`Pelvano eval`, for organisers, contestants and contest systems.

Commands:
  batch TASK --out DIR [--jobs N] [--quiet] [--points P] [--reference FILE]
        [--by-contestant] [--no-standings] SUBMISSION...
      Reads and checks TASK once, then judges every SUBMISSION (a file, or a folder:
      every regular file in it, sorted by name) on N threads (default: every core).
      Writes DIR/reports/NAME.txt (the report `Pelvano eval` writes), DIR/summary.csv
      and DIR/scores.csv, replacing whatever an earlier batch wrote into DIR. Tells on
      standard error why a submission could not be judged, and a tally at the end; a
      progress line on a terminal. --quiet silences the progress and the tally.
      The standings: DIR/best.csv (each case's lowest spread), DIR/points.csv (each
      case a submission answered: P * min(1, best / spread), 1 for a spread of 0),
      DIR/standings.csv and DIR/standings.html (ranked by points; P a case, default
      100 divided by the number of cases). --reference FILE takes the bests from a
      best.csv or any CSV with `case,spread` columns; --by-contestant ranks each
      contestant's best per case; --no-standings writes none of them.
      Exit 0 when every submission was judged, whatever its verdict; 3 when the task or
      the reference fails, DIR cannot be written or a submission cannot be judged.
  validate INPUT ANSWER FEEDBACK_DIR [FLAGS] < SUBMISSION
      The output validator of the ICPC/Kattis problem package format. Writes
      FEEDBACK_DIR/judgemessage.txt and teammessage.txt. Exit 42 when the submission
      passes every check, 43 when a check fails, 1 for a judge error. ANSWER is not
      read, unless the flag `score` makes a scoring validator: then ANSWER is the jury's
      submission, which must answer every case, and an accepted submission gets
      FEEDBACK_DIR/score.txt, its points against the jury's spreads. The flag `points P`
      sets P a case (a plain decimal number above 0, at most 1000000; default: 100
      divided by the number of cases; given twice, the last wins). Every other word is
      passed over, -h and -- among them.
  check-task [--strict] [TASK]
      The input validator of the problem package format: exit 42 when TASK (standard
      input without it) passes every check, 43 with the failure on standard error when
      it does not, 1 when it cannot be read. --strict also refuses what a jury's file
      should not hold: leading zeros or signs, blanks but one between numbers, tabs,
      CRs, words after a line's numbers, bytes after the last case, no final line feed.
  cms INPUT CORRECT_OUTPUT OUTPUT
      A checker as CMS runs one: the outcome (0 to 1, the mean share of each case's
      points against CORRECT_OUTPUT's spreads) on standard output, the contestant's
      message on standard error. Exit 0 whenever OUTPUT was judged, 1 for a judge error.
  testlib [--points P] INPUT OUTPUT ANSWER [RESULT_FILE [-appes]]
      A checker as the testlib library makes them: exit 7 with "points X ..." when
      OUTPUT passes (P a case against ANSWER's spreads; default: 100 divided by the
      number of cases), 1 with "wrong answer ..." when a check fails, 3 with "FAIL ..."
      for the jury's error or words that do not fit; with RESULT_FILE the message goes
      there (as XML with -appes).
  compare TASK [--reference FILE] [--points P] [--csv] SUBMISSION...
      Several runs side by side: a row a case, a column a run, each run's spread (the
      lowest of its blocks for the case) and points by the contest's rule, the best of
      the runs marked, and each run's total. The bests are the runs' own, or those of
      FILE (a best.csv). --csv prints the table as CSV. Exit 0, or 3 when the task or
      the reference fails.
  best TASK SUBMISSION... --out FILE [--contestant NNNNNN]
      Writes FILE, one submission holding for each case the block with the lowest spread
      among the runs that pass every check (their bytes as written; ties to the earliest
      run), line 1 from the first passing run or NNNNNN; runs left out are named on
      standard error. FILE is written whole or not at all, then judged again: its report
      and where each block came from on standard output. Exit 0, or 3.
  draw TASK SUBMISSION --out DIR [--language en|sl]
      Pictures of the submission's regions: DIR/block-K-case-N.svg for every block
      read, and DIR/index.html with the report and every picture, replacing whatever
      an earlier draw wrote into DIR; their words in English (en) or Slovene (sl). Exit 0, or 3 when the task fails or DIR or the
      submission cannot be used.
  visualize INPUT ANSWER FEEDBACK_DIR < SUBMISSION
      The output visualizer of the problem package format: every block's picture in
      FEEDBACK_DIR/teamimage.svg. Exit 0, or 1 when the image cannot be written.

Options:
  -h, --help   show this help and exit
  --version    show the version and exit

Options take their value as `--out DIR` or `--out=DIR`, each at most once. A usage error
exits with 2, and so does an --out of batch, best or draw that is one of the command's
inputs or would write over one: then nothing is written.
)";

}  // namespace pelvano

"""Times the Python module's vectorised try of a local search's moves on the tracker's
benchmark cases (written by bench_tracker into FOLDER): tried moves a second.

    tracker_speed.py FOLDER [MOVES]
"""
import sys
import time

import numpy

import pelvano

folder = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000000
task = pelvano.read_task(f'{folder}/task.txt')
with open(f'{folder}/submission.txt') as file:
    lines = file.read().split('\n')[2:]
rng = numpy.random.default_rng(36)
print(f'{"d":<8} {"Python tries a second":>22}')
for k, case in enumerate(task.cases):
    start = k * (case.height + 1) + 1
    labels = numpy.array([row.split() for row in lines[start:start + case.height]], numpy.int32)
    tracker = pelvano.Tracker(case, labels)
    # A border cell takes a neighbour's label: each cell paired with a neighbour at random.
    rows = rng.integers(0, case.height, count * 3, dtype=numpy.int32)
    columns = rng.integers(0, case.width, count * 3, dtype=numpy.int32)
    step = rng.integers(0, 4, count * 3)
    next_rows = numpy.clip(rows + numpy.array([-1, 1, 0, 0])[step], 0, case.height - 1)
    next_columns = numpy.clip(columns + numpy.array([0, 0, -1, 1])[step], 0, case.width - 1)
    new = labels[next_rows, next_columns]
    border = new != labels[rows, columns]
    rows, columns, new = rows[border][:count], columns[border][:count], new[border][:count]
    best = 1e9
    for _ in range(3):
        started = time.perf_counter()
        tracker.try_flips(rows, columns, new)
        best = min(best, time.perf_counter() - started)
    print(f'{case.d:<8} {len(rows) / best:>22.0f}')

"""A contestant's local search for the task Tolvarustepnik on Pelvano's tracker of regions.

    PYTHONPATH=build/python python3 examples/optimiser/optimise.py input.txt output.txt [SECONDS]

For each case it builds a valid answer of its own (the cells in snake order, row 0 left to
right, row 1 right to left, ..., cut into d runs of about equal population: a run in snake
order is always connected), then improves it for its share of SECONDS (default 10): many
moves of a border cell to a neighbour's label are tried at once, and the best that keeps
exactly d regions is made when it lowers the spread (now and then one that does not, to leave
a local minimum). It writes the submission, judges it with Pelvano's own evaluation, and prints
each case's spread at the start and at the end, then the report.
"""
import sys
import time

import numpy

import pelvano

MOVES_AT_ONCE = 256


def snake_start(case):
    """d runs of the snake order, each of about an equal share of the population."""
    h, w, d = case.height, case.width, case.d
    order = [(r, c if r % 2 == 0 else w - 1 - c) for r in range(h) for c in range(w)]
    weights = numpy.array([int(case.populations[r, c]) for r, c in order], numpy.int64)
    total = int(weights.sum())
    labels = numpy.zeros((h, w), numpy.int32)
    run, running = 0, 0
    for i, (r, c) in enumerate(order):
        # A new run starts where this one has its share, while cells remain for the others.
        cells_left = len(order) - i
        if run < d - 1 and (cells_left == d - 1 - run or
                            (running >= total * (run + 1) / d and i > 0)):
            run += 1
        labels[r, c] = run + 1
        running += int(weights[i])
    return labels


def improve(case, labels, seconds, rng):
    tracker = pelvano.Tracker(case, labels)
    assert tracker.valid, 'the start is not valid'
    h, w = case.height, case.width
    if h * w == 1 or case.d == h * w:
        return tracker
    steps = numpy.array([[-1, 0], [1, 0], [0, -1], [0, 1]], numpy.int32)
    deadline = time.monotonic() + seconds
    spread = tracker.spread
    while time.monotonic() < deadline:
        current = tracker.labels
        rows = rng.integers(0, h, MOVES_AT_ONCE, dtype=numpy.int32)
        columns = rng.integers(0, w, MOVES_AT_ONCE, dtype=numpy.int32)
        step = steps[rng.integers(0, 4, MOVES_AT_ONCE)]
        next_rows = numpy.clip(rows + step[:, 0], 0, h - 1)
        next_columns = numpy.clip(columns + step[:, 1], 0, w - 1)
        new = current[next_rows, next_columns]
        border = new != current[rows, columns]
        if not border.any():
            continue
        rows, columns, new = rows[border], columns[border], new[border]
        regions, spreads = tracker.try_flips(rows, columns, new)
        spreads = numpy.where(regions == case.d, spreads, numpy.iinfo(numpy.int32).max)
        best = int(spreads.argmin())
        if spreads[best] < spread or (spreads[best] == spread and rng.random() < 0.3):
            tracker.flip(int(rows[best]), int(columns[best]), int(new[best]))
            spread = tracker.spread
    return tracker


def main():
    task_path, out_path = sys.argv[1], sys.argv[2]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 10.0
    task = pelvano.read_task(task_path)
    rng = numpy.random.default_rng(2026)
    blocks = []
    for case in task.cases:
        start = snake_start(case)
        first = pelvano.score(case, start)
        tracker = improve(case, start, seconds / len(task), rng)
        print(f'case {case.number}: spread {first.spread} at the start, {tracker.spread} now')
        rows = '\n'.join(' '.join(map(str, row)) for row in tracker.labels)
        blocks.append(f'{case.number}\n{rows}\n')
    submission = '123456\nTolvarustepnik\n' + ''.join(blocks)
    with open(out_path, 'w') as file:
        file.write(submission)
    sys.stdout.write(pelvano.evaluate(task_path, out_path).decode())


if __name__ == '__main__':
    main()

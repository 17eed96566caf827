"""The Python module against the program and against a plain search of the regions: its
reports are `Pelvano eval`'s byte for byte, its scores and its tracker's the regions'."""
import glob
import os
import random
import subprocess
import sys
import tempfile

import numpy
import pytest

import pelvano

PROGRAM = os.environ['PELVANO_PROGRAM']
SOURCE = os.environ['PELVANO_SOURCE_DIR']
SMALL_TASK = b'Tolvarustepnik\n1\n\n1 3 2 2\n1 2 3\n4 5 6\n'


def program_report(task, submission):
    """The report `Pelvano eval` writes for two files' bytes."""
    with tempfile.TemporaryDirectory() as folder:
        paths = [os.path.join(folder, name) for name in ('task', 'submission', 'report')]
        for path, content in zip(paths, (task, submission)):
            with open(path, 'wb') as file:
                file.write(content)
        subprocess.run([PROGRAM, 'eval', *paths], check=True)
        with open(paths[2], 'rb') as file:
            return file.read()


def fuzz_inputs():
    """The evaluation fuzzer's corpus: a choice byte, the task, "\\n%%\\n", the submission."""
    for path in sorted(glob.glob(os.path.join(SOURCE, 'fuzz/corpus/evaluation_fuzzer/*'))):
        with open(path, 'rb') as file:
            data = file.read()[1:]
        task, _, submission = data.partition(b'\n%%\n')
        yield task, submission


def test_reports_are_the_programs_from_bytes_paths_and_tasks():
    for task, submission in fuzz_inputs():
        expected = program_report(task, submission)
        assert pelvano.evaluate(task, submission) == expected
        try:
            read = pelvano.read_task(task)
        except pelvano.CheckFailure as failure:
            assert expected == failure.message.encode('latin-1') + b'\n-1\n'
            assert failure.message.startswith(f'Napaka [Pelvano:{failure.code}]: ')
            continue
        assert pelvano.evaluate(read, submission) == expected
    example = os.path.join(SOURCE, 'examples/several-cases')
    with open(os.path.join(example, 'report.txt'), 'rb') as file:
        assert pelvano.evaluate(os.path.join(example, 'input.txt'),
                                os.path.join(example, 'submission.txt')) == file.read()


def regions(populations, labels):
    """A plain search: how many regions, and their populations' spread."""
    h, w = labels.shape
    seen = numpy.zeros((h, w), bool)
    sums = []
    for r in range(h):
        for c in range(w):
            if seen[r, c]:
                continue
            seen[r, c] = True
            stack, total = [(r, c)], 0
            while stack:
                y, x = stack.pop()
                total += int(populations[y, x])
                for ny, nx in ((y - 1, x), (y + 1, x), (y, x - 1), (y, x + 1)):
                    if 0 <= ny < h and 0 <= nx < w and not seen[ny, nx] and \
                            labels[ny, nx] == labels[y, x]:
                        seen[ny, nx] = True
                        stack.append((ny, nx))
            sums.append(total)
    return len(sums), max(sums) - min(sums)


def test_the_tracker_follows_every_move_as_a_plain_search_sees_it():
    rng = random.Random(34)
    for _ in range(30):
        h, w = rng.randint(1, 9), rng.randint(1, 9)
        cells = [[rng.randint(0, 1000) for _ in range(w)] for _ in range(h)]
        text = f'Tolvarustepnik\n1\n\n1 {w} {h} 1\n'.encode() + \
            b''.join((' '.join(map(str, row)) + '\n').encode() for row in cells)
        case = pelvano.read_task(text).case(1)
        assert (case.number, case.width, case.height, case.d) == (1, w, h, 1)
        assert not case.populations.flags.writeable
        labels = numpy.array([[rng.randint(0, 3) for _ in range(w)] for _ in range(h)], numpy.int32)
        tracker = pelvano.Tracker(case, labels)
        for _ in range(60):
            row, column, label = rng.randrange(h), rng.randrange(w), rng.randint(0, 3)
            tried = tracker.try_flip(row, column, label)
            assert tracker.flip(row, column, label) == tried
            labels[row, column] = label
            expected = regions(case.populations, labels)
            assert (tracker.regions, tracker.spread) == expected
            score = pelvano.score(case, labels)
            assert (score.regions, score.spread) == expected
            assert tracker.valid == (tracker.regions == 1)
            region = tracker.region_of(row, column)
            assert tracker.size(region) >= 1 and tracker.population(region) >= 0
        assert (tracker.labels == labels).all()
        # The vectorised try: each move from the same grid, as one try after another.
        rows = numpy.array([rng.randrange(h) for _ in range(50)], numpy.int32)
        columns = numpy.array([rng.randrange(w) for _ in range(50)], numpy.int32)
        new = numpy.array([rng.randint(0, 3) for _ in range(50)], numpy.int32)
        counts, spreads = tracker.try_flips(rows, columns, new)
        assert [(int(a), int(b)) for a, b in zip(counts, spreads)] == \
            [tracker.try_flip(int(r), int(c), int(l)) for r, c, l in zip(rows, columns, new)]
        assert (tracker.labels == labels).all()
        while tracker.undo():
            pass


def test_bad_files_labels_and_cells_are_errors_never_scores():
    with pytest.raises(pelvano.CheckFailure) as failure:
        pelvano.read_task(b'Tolvarustepnik\n0\n')
    assert failure.value.code == 201
    with pytest.raises(pelvano.CheckFailure) as failure:
        pelvano.read_task('/no/such/task.txt')
    assert failure.value.code == 195
    case = pelvano.read_task(SMALL_TASK).cases[0]
    for labels in ([[1, 1], [1, 2]], [[1, 1, 2], [1, 2, -1]], [[1, 1, 2], [1, 2, 1000000000]],
                   [1, 1, 2, 1, 2]):
        with pytest.raises(ValueError):
            pelvano.score(case, numpy.array(labels))
        with pytest.raises(ValueError):
            pelvano.Tracker(case, numpy.array(labels))
    tracker = pelvano.Tracker(case, [1, 1, 2, 1, 2, 2])
    assert (tracker.regions, tracker.spread) == (2, 7)
    with pytest.raises(IndexError):
        tracker.flip(2, 0, 1)
    with pytest.raises(ValueError):
        tracker.flip(0, 0, -1)
    with pytest.raises(IndexError):
        tracker.population(99)
    assert not tracker.undo()


def test_the_example_optimiser_writes_an_answer_pelvano_accepts():
    example = os.path.join(SOURCE, 'examples/several-cases')
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, 'output.txt')
        printed = subprocess.run(
            [sys.executable, os.path.join(SOURCE, 'examples/optimiser/optimise.py'),
             os.path.join(example, 'input.txt'), out, '0.5'],
            check=True, capture_output=True, text=True).stdout
        report = program_report(open(os.path.join(example, 'input.txt'), 'rb').read(),
                                open(out, 'rb').read())
    assert report.startswith(b'OK\n3\n') and printed.endswith(report.decode())

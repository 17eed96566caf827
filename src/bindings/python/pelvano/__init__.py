"""The evaluator of the task Tolvarustepnik, as `Pelvano eval` judges it, for Python.

    import pelvano
    task = pelvano.read_task("input.txt")
    tracker = pelvano.Tracker(task.case(1), labels)   # labels: a numpy array, h rows of w
    regions, spread = tracker.flip(0, 4, 7)
"""


class CheckFailure(Exception):
    """A check that a file failed: `code`, and `message`, the report's failure line."""

    def __init__(self, code, message):
        super().__init__(message)
        self.code = code
        self.message = message


from ._core import Case, Score, Task, Tracker, evaluate, read_task, score  # noqa: E402

__all__ = ['CheckFailure', 'Case', 'Score', 'Task', 'Tracker', 'evaluate', 'read_task', 'score']

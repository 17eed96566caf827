'use strict';
// The npm package in Node, against the native program: its reports are `Pelvano eval`'s byte
// for byte on the examples and the fuzzers' corpus, its tracker's scores a fresh score's, and
// bad files, labels and cells are errors, never scores.
const assert = require('node:assert');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');

const load = require(process.env.PELVANO_PACKAGE);
const source = process.env.PELVANO_SOURCE_DIR;

function nativeReport(task, submission) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pelvano-js-'));
  try {
    const files = ['task', 'submission', 'report'].map((name) => path.join(folder, name));
    fs.writeFileSync(files[0], task);
    fs.writeFileSync(files[1], submission);
    execFileSync(process.env.PELVANO_NATIVE, ['eval', ...files]);
    return fs.readFileSync(files[2]);
  } finally {
    fs.rmSync(folder, {recursive: true});
  }
}

test('reports are the program\'s on the examples and the fuzzers\' corpus', async () => {
  const pelvano = await load();
  const corpus = path.join(source, 'fuzz/corpus/evaluation_fuzzer');
  for (const name of fs.readdirSync(corpus)) {
    const data = fs.readFileSync(path.join(corpus, name)).subarray(1);
    const marker = data.indexOf('\n%%\n');
    const task = marker < 0 ? data : data.subarray(0, marker);
    const submission = marker < 0 ? new Uint8Array(0) : data.subarray(marker + 4);
    assert.deepStrictEqual(Buffer.from(pelvano.evaluate(task, submission)),
                           nativeReport(task, submission), name);
  }
});

test('the tracker follows random moves as fresh scores see them', async () => {
  const pelvano = await load();
  let seed = 35;
  const next = (range) => (seed = (seed * 1103515245 + 12345) % 2147483648) % range;
  for (let round = 0; round < 20; ++round) {
    const w = 1 + next(8);
    const h = 1 + next(8);
    const rows = Array.from({length: h}, () => Array.from({length: w}, () => next(1000)));
    const task = pelvano.readTask(`Tolvarustepnik\n1\n\n1 ${w} ${h} 1\n` +
                                  rows.map((row) => row.join(' ') + '\n').join(''));
    const testCase = task.case(1);
    assert.deepStrictEqual(Array.from(testCase.populations), rows.flat());
    const labels = Array.from({length: w * h}, () => next(3));
    const tracker = new pelvano.Tracker(testCase, labels);
    for (let move = 0; move < 40; ++move) {
      const [row, column, label] = [next(h), next(w), next(3)];
      const tried = tracker.tryFlip(row, column, label);
      assert.deepStrictEqual(tracker.flip(row, column, label), tried);
      labels[row * w + column] = label;
      assert.deepStrictEqual(pelvano.score(testCase, labels), tried);
      assert.deepStrictEqual(Array.from(tracker.labels), labels);
      assert.strictEqual(tracker.valid, tried.regions === 1);
    }
    const {regions, spreads} = tracker.tryFlips([0, h - 1], [0, w - 1], [2, 0]);
    assert.deepStrictEqual([regions[1], spreads[1]],
                           Object.values(tracker.tryFlip(h - 1, w - 1, 0)));
    while (tracker.undo()) {}
  }
});

test('bad files, labels and cells are errors, never scores', async () => {
  const pelvano = await load();
  assert.throws(() => pelvano.readTask('Tolvarustepnik\n0\n'),
                (error) => error instanceof pelvano.CheckFailure && error.code === 201 &&
                    error.message.startsWith('Napaka [Pelvano:201]: '));
  const task = pelvano.readTask('Tolvarustepnik\n1\n\n1 3 2 2\n1 2 3\n4 5 6\n');
  const testCase = task.case(1);
  assert.throws(() => task.case(2), RangeError);
  for (const labels of [[1, 1, 2, 1, 2], [1, 1, 2, 1, 2, -1], [1, 1, 2, 1, 2, 1000000000]]) {
    assert.throws(() => pelvano.score(testCase, labels), TypeError);
    assert.throws(() => new pelvano.Tracker(testCase, labels), TypeError);
  }
  const tracker = new pelvano.Tracker(testCase, [[1, 1, 2], [1, 2, 2]]);
  assert.deepStrictEqual([tracker.regions, tracker.spread], [2, 7]);
  assert.throws(() => tracker.flip(2, 0, 1), RangeError);
  assert.throws(() => tracker.population(99), RangeError);
  assert.strictEqual(tracker.population(tracker.regionOf(0, 0)), 7);
  assert.strictEqual(tracker.undo(), false);
});

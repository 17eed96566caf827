'use strict';
// The package pelvano: the evaluator of the task Tolvarustepnik, as `Pelvano eval` judges it,
// in WebAssembly for Node and for pages.
//
//   const pelvano = await require('pelvano')();
//   const report = pelvano.evaluate(taskBytes, submissionBytes);  // Uint8Array in and out
//   const task = pelvano.readTask(taskBytes);
//   const tracker = new pelvano.Tracker(task.case(1), labels);     // labels: h * w, row-major
//   const {regions, spread} = tracker.flip(0, 4, 7);
//
// A file that fails a check throws CheckFailure (its code, and the report's failure line as
// its message); labels or shapes that are no grid of the case throw RangeError or TypeError.
const createCore = require('./pelvano-core.js');

class CheckFailure extends Error {
  constructor(code, message) {
    super(message);
    this.name = 'CheckFailure';
    this.code = code;
  }
}

function bytes(file) {
  if (file instanceof Uint8Array) return file;
  if (file instanceof ArrayBuffer) return new Uint8Array(file);
  if (ArrayBuffer.isView(file)) return new Uint8Array(file.buffer, file.byteOffset, file.byteLength);
  if (typeof file === 'string') return new TextEncoder().encode(file);
  throw new TypeError('Pelvano: a file is bytes (a Uint8Array, an ArrayBuffer) or a string');
}

function wrap(core) {
  // A result of the core's: its value, or the failure it tells, thrown.
  const take = (result) => {
    if (result.ok) return result.value;
    if (result.kind === 'check') throw new CheckFailure(result.code, result.message);
    if (result.kind === 'argument') throw new TypeError(result.message);
    if (result.kind === 'range') throw new RangeError(result.message);
    throw new Error(result.message);
  };
  // The core's objects are freed when JavaScript lets go of them.
  const registry = typeof FinalizationRegistry === 'function' ?
    new FinalizationRegistry(({free, handle}) => free(handle)) : null;
  const cells = (labels) => Int32Array.from(labels.flat ? labels.flat(Infinity) : labels);

  class Task {
    constructor(handle, cases) {
      this.handle = handle;
      this.cases = cases.map((c) => Object.freeze({...c, task: this}));
      if (registry) registry.register(this, {free: core.freeTask, handle});
    }
    case(number) {
      const found = this.cases[number - 1];
      if (!Number.isInteger(number) || !found) throw new RangeError(`Pelvano: the task has no case ${number}`);
      return found;
    }
  }

  class Tracker {
    constructor(testCase, labels) {
      this.task = testCase.task;  // kept alive while the tracker reads it
      this.d = testCase.d;
      this.width = testCase.width;
      this.height = testCase.height;
      this.handle = take(core.newTracker(this.task.handle, testCase.number, cells(labels)));
      if (registry) registry.register(this, {free: core.freeTracker, handle: this.handle});
    }
    flip(row, column, label) { return take(core.flip(this.handle, row, column, label)); }
    tryFlip(row, column, label) { return take(core.tryFlip(this.handle, row, column, label)); }
    // Each move tried from the same grid: {regions, spreads}, Int32Arrays.
    tryFlips(rows, columns, labels) {
      const [regions, spreads] = take(core.tryFlips(this.handle, Int32Array.from(rows),
                                                    Int32Array.from(columns), Int32Array.from(labels)));
      return {regions, spreads};
    }
    undo() { return core.undo(this.handle); }
    get regions() { return core.trackerScore(this.handle).regions; }
    get spread() { return core.trackerScore(this.handle).spread; }
    get valid() { return this.regions === this.d; }
    get labels() { return core.trackerLabels(this.handle); }
    regionOf(row, column) { return take(core.regionOf(this.handle, row, column)); }
    population(region) { return take(core.region(this.handle, region)).population; }
    size(region) { return take(core.region(this.handle, region)).size; }
  }

  return {
    CheckFailure,
    Tracker,
    readTask(file) {
      const {handle, cases} = take(core.readTask(bytes(file)));
      return new Task(handle, cases);
    },
    evaluate(task, submission) { return take(core.evaluate(bytes(task), bytes(submission))); },
    score(testCase, labels) { return take(core.score(testCase.task.handle, testCase.number, cells(labels))); },
  };
}

// A promise of the module, ready to use.
module.exports = () => createCore().then(wrap);
module.exports.CheckFailure = CheckFailure;

// The page's worker: judges the files with the core compiled to WebAssembly, off the page's
// own thread. Every answer carries the judgement (`generation`) it belongs to, so that the
// page shows nothing of a judgement it has since replaced.
'use strict';

// A task and submission of the usual shapes, judged once when the worker starts: the browser
// first runs WebAssembly with a quick compiler and recompiles what runs most, so the
// contestant's own files are judged by the optimised code.
function warmUpFiles() {
  let seed = 7;
  const next = (range) => (seed = (seed * 1103515245 + 12345) % 2147483648) % range;
  const task = ['Tolvarustepnik\n2\n'];
  const submission = ['123456\nTolvarustepnik\n'];
  task.push('\n1 300 300 300\n');
  const labels = Array.from({length: 300}, () => 100000000 + next(900000000));
  let rows = [];
  for (let r = 0; r < 300; ++r) {
    const populations = [];
    const row = [];
    for (let c = 0; c < 300; ++c) {
      populations.push(next(22001));
      row.push(labels[Math.floor(r / 15) * 15 + Math.floor(c / 20)]);
    }
    task.push(populations.join(' ') + '\n');
    rows.push(row.join(' ') + '\n');
  }
  submission.push('1\n' + rows.join(''));
  task.push('\n2 3 3 3\n1 2 3\n4 5 6\n7 8 9\n');
  for (let b = 0; b < 20000; ++b) submission.push('2\n1 1 1\n2 2 2\n3 3 3\n');
  const encoder = new TextEncoder();
  return [encoder.encode(task.join('')), encoder.encode(submission.join(''))];
}

// Copies `bytes` into the module's memory; 0 when there is no room for them.
function copyIn(module, bytes) {
  const at = module._malloc(Math.max(bytes.byteLength, 1));
  if (at !== 0) module.HEAPU8.set(new Uint8Array(bytes), at);
  return at;
}

// A string into the module's memory as UTF-8, ended by a NUL.
function copyInText(module, text) {
  return copyIn(module, new TextEncoder().encode(text + '\0'));
}

// The module's answer to its last call, as bytes or as parsed JSON.
function answerBytes(module) {
  const at = module._pelvano_text();
  return module.HEAPU8.slice(at, at + module._pelvano_text_size());
}
function answerJson(module) {
  return JSON.parse(new TextDecoder().decode(answerBytes(module)));
}

// Judges the warm-up files until the optimised code has taken over: until two rounds in a
// row take less than half the first one's time (the browser compiles in the background), or
// for twelve rounds at the most.
async function warmUp(module) {
  const [task, submission] = warmUpFiles();
  const taskAt = copyIn(module, task);
  const submissionAt = copyIn(module, submission);
  const nameAt = copyInText(module, 'warm-up');
  const times = [];
  for (let round = 0; round < 12; ++round) {
    const started = performance.now();
    module._pelvano_task(taskAt, task.byteLength, 0);
    module._pelvano_run(nameAt, submissionAt, submission.byteLength, 0, 0);
    times.push(performance.now() - started);
    const fast = times.filter((time, i) => i > 0 && time < times[0] / 2);
    if (fast.length >= 2 && times[times.length - 1] < times[0] / 2) break;
    // Leaves the background compilation a moment between rounds.
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  for (const at of [taskAt, submissionAt, nameAt]) module._free(at);
}

// The module, started and warmed up; started again after a fault of its own, which may have
// left its memory in any state.
function startModule() {
  return createPelvano().then(async (module) => {
    await warmUp(module);
    module._pelvano_check_codes();
    postMessage({kind: 'ready', codes: answerJson(module)});
    return module;
  });
}
let pelvanoModule = startModule();

// A call that did not end as it should: 'too-large' when the browser could not hold the
// files, 'internal' for a fault of the judge's own, with what it said.
class CallFailure extends Error {
  constructor(kind, detail) {
    super(kind + ': ' + detail);
    this.kind = kind;
    this.detail = detail;
  }
}

// Text in the module's memory for the time of `work`, which is given its address.
function withText(module, text, work) {
  const at = copyInText(module, text);
  if (at === 0) throw new CallFailure('too-large', 'no room for a name');
  try {
    return work(at);
  } finally {
    module._free(at);
  }
}

// Reads `file` into the module's memory: {at, size}, to be freed by the caller. A file of
// 2 GiB or more (no browser holds such an array) or no room for it is too large; a file that
// changed on the disk since it was picked cannot be read.
async function readIn(module, file) {
  if (file.size >= 2 ** 31) throw new CallFailure('too-large', file.name + ': ' + file.size + ' bytes');
  const at = module._malloc(Math.max(file.size, 1));
  if (at === 0) throw new CallFailure('too-large', 'no room for ' + file.size + ' bytes');
  try {
    const bytes = new Uint8Array(await file.arrayBuffer());
    module.HEAPU8.set(bytes, at);
    return {at, size: bytes.byteLength};
  } catch (error) {
    module._free(at);
    const changed = error.name === 'NotReadableError' || error.name === 'NotFoundError';
    throw new CallFailure(changed ? 'changed' : 'too-large', file.name);
  }
}

// The task in the module's memory and read by its session, kept across judgements while the
// page's pick of it stands (its `id`, which the page counts up at every new pick): {id, at,
// size}. A contestant picks the task once, then one submission after another.
let heldTask = null;
// The judgement's other files in the module's memory, read once and kept for its drawings and
// its best of the runs until the next judgement: {runs, reference}, each {at, size}.
let held = null;

function release(module) {
  if (!held) return;
  for (const file of [...held.runs, held.reference]) {
    if (file) module._free(file.at);
  }
  held = null;
}

// Reads the task picked as `id`, or keeps the one held when it is that pick and its file has
// not changed since (a read of its first byte fails if it has). The judging's seconds.
async function readTask(module, id, file) {
  if (heldTask && heldTask.id === id) {
    try {
      await file.slice(0, 1).arrayBuffer();
      call(module, module._pelvano_forget_runs());
      return 0;
    } catch (error) {
      // Read again below, which tells what went wrong.
    }
  }
  if (heldTask) module._free(heldTask.at);
  heldTask = null;
  const {at, size} = await readIn(module, file);
  heldTask = {id, at, size};
  // Room for a submission of about the task's size made now, while the contestant picks it:
  // the module's memory then need not grow when it comes.
  module._free(module._malloc(2 * size));
  const started = performance.now();
  call(module, module._pelvano_task(at, size, size));
  return (performance.now() - started) / 1000;
}

// Reads every file of a judgement at once; none is kept when one cannot be read. The seconds
// the task's judging took, if it was read again.
async function readJudgement(module, {taskId, task, runs, reference}) {
  release(module);
  const files = [...runs.map((run) => run.file), ...(reference ? [reference] : [])];
  const [taskRead, ...read] = await Promise.allSettled(
      [readTask(module, taskId, task), ...files.map((file) => readIn(module, file))]);
  const failed = [taskRead, ...read].find((result) => result.status === 'rejected');
  if (failed) {
    for (const result of read) {
      if (result.status === 'fulfilled') module._free(result.value.at);
    }
    throw failed.reason;
  }
  const kept = read.map((result) => result.value);
  held = {runs: kept.slice(0, runs.length), reference: reference ? kept[runs.length] : null};
  return taskRead.value;
}

// The statuses of the module's calls, as the session numbers them.
const kCallTooLarge = 0;
const kCallDone = 1;

// Throws when a call's status is not done, with the module's detail.
function call(module, status) {
  if (status === kCallDone) return;
  throw new CallFailure(status === kCallTooLarge ? 'too-large' : 'internal',
                        module.UTF8ToString(module._pelvano_detail()));
}

// The files read, the task, then every run against it; the runs compared; the first run
// drawn.
async function judge(module, message) {
  const {generation, runs, pictureLimit, slovene} = message;
  // The judging's own time, not the reading; the first run's time counts the task's reading
  // too, as `Pelvano eval`'s would.
  const taskSeconds = await readJudgement(module, message);
  postMessage({kind: 'read', generation});
  const total = heldTask.size + held.runs.reduce((sum, run) => sum + run.size, 0);
  let started = 0;
  let offset = heldTask.size;
  held.runs.forEach((run, index) => {
    started = performance.now();
    const status = withText(module, runs[index].name, (nameAt) =>
      module._pelvano_run(nameAt, run.at, run.size, offset, total));
    const seconds = (performance.now() - started) / 1000 + (index === 0 ? taskSeconds : 0);
    // A run the evaluation could not finish still has its report, shown before the failure.
    const report = answerBytes(module);
    if (report.byteLength === 0) call(module, status);
    call(module, module._pelvano_blocks(index));
    postMessage({kind: 'report', generation, run: index, report: report.buffer, seconds,
                 blocks: answerJson(module), taskPassed: module._pelvano_task_passed() === 1},
                [report.buffer]);
    call(module, status);
    offset += run.size;
  });
  const reference = held.reference;
  call(module, module._pelvano_comparison(reference ? reference.at : 0,
                                          reference ? reference.size : 0, reference ? 1 : 0));
  postMessage({kind: 'comparison', generation, comparison: answerJson(module)});
  if (held.runs.length > 0) draw(module, {generation, run: 0, pictureLimit, slovene});
}

// Draws run `run` of the judgement held.
function draw(module, {generation, run, pictureLimit, slovene}) {
  const {at, size} = held.runs[run];
  const status = module._pelvano_draw(at, size, pictureLimit, slovene ? 1 : 0);
  // A drawing whose evaluation could not finish keeps the pictures it made.
  if (answerBytes(module).byteLength === 0) call(module, status);
  const pictures = [];
  for (let i = 0; i < module._pelvano_picture_count(); ++i) {
    pictures.push(module.UTF8ToString(module._pelvano_picture(i)));
  }
  postMessage({kind: 'pictures', generation, run, pictures, hints: answerJson(module),
               blocks: module._pelvano_block_count(), slovene});
  call(module, status);
}

// The best of the runs held.
function best(module, {generation}) {
  const count = held.runs.length;
  const pointers = module._malloc(4 * count + 4);
  const sizes = module._malloc(4 * count + 4);
  try {
    if (pointers === 0 || sizes === 0) throw new CallFailure('too-large', 'no room for the runs');
    const pointerView = new Uint32Array(module.HEAPU8.buffer, pointers, count);
    const sizeView = new Uint32Array(module.HEAPU8.buffer, sizes, count);
    held.runs.forEach((run, i) => {
      pointerView[i] = run.at;
      sizeView[i] = run.size;
    });
    call(module, module._pelvano_best(pointers, sizes, count));
  } finally {
    module._free(pointers);
    module._free(sizes);
  }
  const at = module._pelvano_best_file();
  const file = module.HEAPU8.slice(at, at + module._pelvano_best_size());
  postMessage({kind: 'best', generation, file: file.buffer, ...answerJson(module)}, [file.buffer]);
}

async function handle(message) {
  self.generation = message.generation;
  let module;
  try {
    module = await pelvanoModule;
  } catch (error) {
    postMessage({kind: 'error', generation: message.generation, message: 'no-start',
                 detail: String(error)});
    return;
  }
  try {
    // The task, read as soon as it is picked, for the judgements that follow.
    if (message.kind === 'task') {
      await readTask(module, message.taskId, message.task);
      postMessage({kind: 'task-read', generation: message.generation, taskId: message.taskId});
    }
    if (message.kind === 'judge') await judge(module, message);
    // A drawing or a best asked for after a fault has no files left to work on.
    if (message.kind === 'draw' && held) draw(module, message);
    if (message.kind === 'best' && held) best(module, message);
    if (message.kind === 'cell') {
      const {caseNumber, row, column} = message;
      postMessage({kind: 'cell', generation: message.generation, caseNumber, row, column,
                   population: module._pelvano_cell(caseNumber, row, column)});
    }
  } catch (error) {
    // Anything but a call's own failure is a fault of the judge's: a trap of the module (an
    // access out of its memory's bounds, say) or of this worker. The module may be left in
    // any state, so the next judgement gets a new one.
    const failure = error instanceof CallFailure ? error : new CallFailure('internal', String(error));
    if (failure.kind === 'internal') {
      held = null;
      heldTask = null;
      pelvanoModule = startModule();
    } else if (failure.kind === 'too-large') {
      // The session was left empty: nothing it read is held any longer.
      release(module);
      if (heldTask) module._free(heldTask.at);
      heldTask = null;
    }
    // A task read ahead that failed is read again by the judgement, which tells why.
    if (message.kind === 'task') return;
    postMessage({kind: 'error', generation: message.generation, message: failure.kind,
                 detail: failure.detail});
  }
}

// Messages are handled one after another: a judgement reads its files without blocking, and
// nothing may come between its reading and its judging.
let handling = Promise.resolve();
onmessage = (event) => {
  handling = handling.then(() => handle(event.data));
};

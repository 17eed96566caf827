// The page's worker: judges the files with the core compiled to WebAssembly, off the page's
// own thread. Every answer carries the judgement (`generation`) it belongs to, so that the
// page shows nothing of a judgement it has since replaced.
'use strict';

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

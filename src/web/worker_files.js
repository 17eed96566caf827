'use strict';
// The files of a judgement in the module's memory: read once, the task kept across judgements.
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

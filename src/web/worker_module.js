'use strict';
// The module the worker judges with: started, warmed up, and the helpers that move bytes and
// text in and out of its memory.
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

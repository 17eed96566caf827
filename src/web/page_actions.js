'use strict';
// What a contestant does: picks or drops files, judges, points at a cell.
// Starts a new judgement of the files chosen, which replaces any judgement running: its
// answers are dropped, and a worker still busy with it is stopped. The worker reads the files
// itself, straight into the judge's memory, and keeps them for the pictures and the best.
function judge() {
  const mine = ++generation;
  judgementStarted = performance.now();
  clearResults();
  if (files.task !== taskPicked) {
    taskPicked = files.task;
    ++taskId;
    delete document.body.dataset.taskRead;
  }
  if (!files.task || files.submissions.length === 0) {
    // The task is read as soon as it is picked: the submission then waits for no more.
    if (files.task && worker && !busy) {
      worker.postMessage({kind: 'task', generation: mine, taskId, task: files.task});
    }
    chosen = null;
    $('files').textContent = '';
    setStatus('choose', []);
    document.body.dataset.state = 'waiting';
    return;
  }
  document.body.dataset.state = 'judging';
  setStatus('reading', []);
  $('again').disabled = false;
  $('progress').hidden = false;
  $('progress').value = 0;
  const names = new Map();
  chosen = {
    task: {name: files.task.name},
    runs: files.submissions.map((file) => {
      // A name already taken gets -2, -3, ... as in pelvano-judge.
      let name = runName(file);
      const taken = names.get(name) || 0;
      names.set(name, taken + 1);
      if (taken > 0) name += '-' + (taken + 1);
      return {name, file: file.name};
    }),
    reference: files.reference ? {name: files.reference.name} : null,
  };
  showFiles();
  if (busy && worker) {
    worker.terminate();
    worker = null;
  }
  if (!worker) worker = startWorker();
  busy = true;
  worker.postMessage({
    kind: 'judge', generation: mine, pictureLimit: kPictureLimit, slovene: language === 'sl',
    taskId, task: files.task,
    runs: chosen.runs.map((run, i) => ({name: run.name, file: files.submissions[i]})),
    reference: files.reference,
  });
}

// The worker starts with the page, and readies itself while the files are being chosen.
worker = startWorker();

// A file input is emptied once read, so that picking the same file again reads it again.
for (const [id, take] of [['task', (list) => { files.task = list[0] || null; }],
                          ['submission', (list) => { files.submissions = list; }],
                          ['reference', (list) => { files.reference = list[0] || null; }]]) {
  $(id).addEventListener('change', (event) => {
    take(Array.from(event.target.files));
    event.target.value = '';
    judge();
  });
}

$('again').addEventListener('click', () => judge());
$('run').addEventListener('change', (event) => {
  view.run = Number(event.target.value);
  view.pictures = null;
  view.hints = [];
  showReport();
  showPictures();
  showHints();
  showVerdict();
  redraw();
});

// Asks for the pictures of the run shown, in the language shown.
function redraw() {
  delete document.body.dataset.pictures;
  worker.postMessage({kind: 'draw', generation, run: view.run, pictureLimit: kPictureLimit,
                      slovene: language === 'sl'});
}
$('best').addEventListener('click', () => {
  worker.postMessage({kind: 'best', generation});
});
$('language').addEventListener('change', (event) => {
  language = event.target.value;
  applyLanguage();
  if (view.pictures && !busy) redraw();
});

// The cell under the pointer: its row, column and population (asked of the module, which
// holds the task) beside the tooltip of its region.
let pointed = null;
$('pictures').addEventListener('mousemove', (event) => {
  const svg = event.target.closest && event.target.closest('svg[data-block]');
  const grid = svg && svg.querySelector('g.grid');
  const tip = $('cell-tip');
  if (!grid) {
    tip.hidden = true;
    pointed = null;
    return;
  }
  const at = new DOMPoint(event.clientX, event.clientY).matrixTransform(grid.getScreenCTM().inverse());
  const row = Math.floor((at.y - grid.dataset.y) / grid.dataset.cellHeight);
  const column = Math.floor((at.x - grid.dataset.x) / grid.dataset.cellWidth);
  if (row < 0 || column < 0 || row >= Number(grid.dataset.rows) ||
      column >= Number(grid.dataset.cols)) {
    tip.hidden = true;
    pointed = null;
    return;
  }
  const region = document.elementsFromPoint(event.clientX, event.clientY)
      .find((element) => element.parentNode === grid && element.querySelector('title'));
  pointed = {caseNumber: Number(svg.dataset.case), row, column,
             region: region ? region.querySelector('title').textContent : '',
             x: event.clientX, y: event.clientY};
  worker.postMessage({kind: 'cell', generation, caseNumber: pointed.caseNumber, row, column});
});
$('pictures').addEventListener('mouseleave', () => {
  $('cell-tip').hidden = true;
  pointed = null;
});

function showCellTip(message) {
  if (!pointed || message.caseNumber !== pointed.caseNumber || message.row !== pointed.row ||
      message.column !== pointed.column || message.population < 0) return;
  const tip = $('cell-tip');
  tip.textContent = t('cell', pointed.row + 1, pointed.column + 1, message.population) +
      (pointed.region ? ' ' + pointed.region : '');
  tip.style.left = (pointed.x + 14) + 'px';
  tip.style.top = (pointed.y + 14) + 'px';
  tip.hidden = false;
}

const drop = $('drop');
drop.addEventListener('dragover', (event) => {
  event.preventDefault();
  drop.classList.add('over');
});
drop.addEventListener('dragleave', () => drop.classList.remove('over'));
drop.addEventListener('drop', async (event) => {
  event.preventDefault();
  drop.classList.remove('over');
  const submissions = [];
  for (const file of event.dataTransfer.files) {
    const head = new TextDecoder('latin1').decode(await file.slice(0, 64).arrayBuffer());
    if (/^Tolvarustepnik\r?\n/.test(head)) files.task = file;
    else if (/^[^\n]*\bcase\b[^\n]*\bspread\b/.test(head)) files.reference = file;
    else submissions.push(file);
  }
  if (submissions.length > 0) files.submissions = submissions;
  judge();
});

applyLanguage();

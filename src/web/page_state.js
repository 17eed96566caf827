'use strict';
// What the page holds: the files picked, the judgement shown, the worker; and the helpers
// every part of the page uses.
// Everything a judgement shows, kept so that a change of language redraws it.
const view = {status: null, files: null, hints: [], codes: [], comparison: null, reports: [],
              blocks: [], run: 0, pictures: null, bestNotes: null};
const files = {task: null, submissions: [], reference: null};
let chosen = null;        // the names of the judgement's files: {task, runs, reference}
let generation = 0;       // the judgement shown; answers of any other are dropped
let busy = false;
let judgementStarted = 0;  // when the judgement shown began: a pick, a drop or "Judge again"
let taskPicked = null;     // the task file the worker was last given, and its pick's number
let taskId = 0;
let worker = null;

const $ = (id) => document.getElementById(id);

function setStatus(key, values, kind) {
  view.status = {key, values, kind};
  $('status').textContent = t(key, ...values);
  $('status').className = kind || '';
}

function runName(file) {
  return file.name.replace(/\.[^.]*$/, '') || file.name;
}

// The report's text: its bytes as UTF-8 where they are that, else byte by byte, so that
// nothing of a contestant's line is lost.
function reportText(report) {
  try {
    return new TextDecoder('utf-8', {fatal: true}).decode(report);
  } catch (error) {
    let text = '';
    for (const byte of report) text += String.fromCharCode(byte);
    return text;
  }
}

function startWorker() {
  const source = $('worker-source').textContent;
  const url = URL.createObjectURL(new Blob([source], {type: 'text/javascript'}));
  const started = new Worker(url);
  started.onmessage = (event) => show(event.data);
  started.onerror = (event) => {
    event.preventDefault();
    fail('stopped', []);
  };
  return started;
}

function fail(key, values) {
  $('progress').hidden = true;
  setStatus(key, values, 'error');
  document.body.dataset.state = 'failed';
  busy = false;
  if (key === 'stopped' && worker) {
    worker.terminate();
    worker = null;
  }
}

// Clears what an earlier judgement showed, so that nothing of it stands beside this one.
function clearResults() {
  Object.assign(view, {hints: [], comparison: null, reports: [], blocks: [], run: 0,
                       pictures: null, bestNotes: null});
  for (const id of ['report', 'pictures', 'hints', 'cases-note', 'pictures-note',
                    'comparison-note', 'best-note']) {
    $(id).textContent = '';
  }
  $('comparison').textContent = '';
  document.querySelector('#cases tbody').textContent = '';
  $('run').textContent = '';
  for (const id of ['download', 'best-download']) {
    const link = $(id);
    if (link.href) URL.revokeObjectURL(link.href);
    link.removeAttribute('href');
    link.hidden = true;
  }
  $('best').disabled = true;
  delete document.body.dataset.pictures;
  delete document.body.dataset.compared;
}

function showFiles() {
  if (!chosen) return;
  let text = t('files', chosen.task.name, chosen.runs.map((run) => run.file).join(', '));
  if (chosen.reference) text += t('files-reference', chosen.reference.name);
  $('files').textContent = text;
}

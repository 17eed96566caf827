'use strict';
// The worker's answers, and the language applied to all the page shows.
function applyLanguage() {
  document.documentElement.lang = language;
  $('language').value = language;
  document.querySelectorAll('[data-t]').forEach((element) => {
    element.textContent = t(element.dataset.t);
  });
  if (view.status) setStatus(view.status.key, view.status.values, view.status.kind);
  else setStatus('choose', []);
  showFiles();
  showComparison();
  showHints();
  showCodes();
  if (view.reports[view.run]) showReport();
  if (view.bestNotes) $('best-note').textContent = view.bestNotes;
}

function show(message) {
  if (message.kind === 'ready') {
    document.body.dataset.ready = 'yes';
    view.codes = message.codes;
    showCodes();
    return;
  }
  // Whatever belongs to a judgement the page has since replaced is dropped.
  if (message.generation !== generation) return;
  if (message.kind === 'task-read') {
    // The task picked is read and checked: a submission picked now waits for it no more.
    if (message.taskId === taskId) document.body.dataset.taskRead = 'yes';
  } else if (message.kind === 'read') {
    setStatus('judging', [chosen.runs.map((run) => run.file).join(', ')]);
  } else if (message.kind === 'progress') {
    $('progress').value = message.total > 0 ? message.done / message.total : 1;
  } else if (message.kind === 'error') {
    // Named for what it is: the browser's memory, a start that failed, or a fault of the
    // judge's own; whatever was shown before it stays.
    const key = ['no-start', 'too-large', 'changed'].includes(message.message) ? message.message :
        'internal';
    fail(key, key === 'internal' || key === 'changed' ? [message.detail || ''] : []);
  } else if (message.kind === 'report') {
    const report = {bytes: new Uint8Array(message.report), blocks: message.blocks,
                    seconds: message.seconds};
    view.reports[message.run] = report;
    chosen.taskFailed = !message.taskPassed;
    if (message.run === 0) {
      showReport();
      document.body.dataset.seconds = message.seconds;
      // The whole way from the pick to the report shown: what a contestant waits for.
      document.body.dataset.shownSeconds = (performance.now() - judgementStarted) / 1000;
    }
    const option = document.createElement('option');
    option.value = message.run;
    option.textContent = chosen.runs[message.run].file;
    $('run').appendChild(option);
  } else if (message.kind === 'comparison') {
    view.comparison = message.comparison;
    showComparison();
    $('progress').hidden = true;
    document.body.dataset.compared = 'yes';
    document.body.dataset.state = 'done';
    busy = false;
    view.pictures = null;
    showVerdict();
    if (view.run === 0) setStatus('drawing', [], $('status').className);
  } else if (message.kind === 'pictures') {
    if (message.run !== view.run) return;
    // Drawn before the language changed: drawn again in the one shown.
    if (message.slovene !== (language === 'sl')) {
      redraw();
      return;
    }
    view.pictures = message;
    view.hints = message.hints;
    showPictures();
    showHints();
    showVerdict();
    document.body.dataset.pictures = 'drawn';
  } else if (message.kind === 'cell') {
    showCellTip(message);
  } else if (message.kind === 'best') {
    const link = $('best-download');
    if (link.href) URL.revokeObjectURL(link.href);
    view.bestNotes = message.file.byteLength ? t('best-made', message.picks.trim().split('\n').join('; ')) +
        (message.notes.length ? ' ' + message.notes.join('; ') : '') : t('no-best');
    $('best-note').textContent = view.bestNotes;
    if (message.file.byteLength) {
      link.href = URL.createObjectURL(new Blob([message.file], {type: 'text/plain'}));
      link.download = 'best-of-runs.txt';
      link.textContent = t('save-best', link.download);
      link.hidden = false;
      link.click();
    }
  }
}

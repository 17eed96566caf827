'use strict';
// A judgement's results on the page: the report, the runs compared, the hints, the pictures,
// the codes, the verdict.
function showReport() {
  const report = view.reports[view.run];
  if (!report) return;
  $('report').textContent = reportText(report.bytes);
  const link = $('download');
  if (link.href) URL.revokeObjectURL(link.href);
  link.href = URL.createObjectURL(new Blob([report.bytes], {type: 'text/plain'}));
  link.download = 'report-' + chosen.runs[view.run].name + '.txt';
  link.textContent = t('save', link.download);
  link.hidden = false;
  // Each case's counting block: the first with its lowest spread.
  const lowest = new Map();
  report.blocks.forEach(([caseNumber, spread], i) => {
    const known = lowest.get(caseNumber);
    if (!known || spread < known.spread) lowest.set(caseNumber, {spread, block: i + 1});
  });
  const body = document.querySelector('#cases tbody');
  body.textContent = '';
  report.blocks.slice(0, kTableLimit).forEach(([caseNumber, spread], i) => {
    const row = body.insertRow();
    const counting = lowest.get(caseNumber).block;
    if (counting !== i + 1) row.className = 'extra';
    const link = document.createElement('a');
    link.href = '#picture-' + (i + 1);
    link.textContent = i + 1;
    row.insertCell().appendChild(link);
    row.insertCell().textContent = caseNumber;
    row.insertCell().textContent = spread;
    row.insertCell().textContent = counting === i + 1 ? t('yes') : t('no', counting);
  });
  $('cases-note').textContent = report.blocks.length > kTableLimit ?
      t('cases-some', kTableLimit, report.blocks.length) : '';
}

function showComparison() {
  const table = $('comparison');
  table.textContent = '';
  const comparison = view.comparison;
  if (!comparison || !chosen) return;
  if (comparison.error !== undefined) {
    $('comparison-note').textContent = t('bad-reference', chosen.reference.name, comparison.error);
    return;
  }
  const head = table.createTHead().insertRow();
  for (const title of [t('case'), t('best-column'), ...chosen.runs.map((run) => run.name)]) {
    const cell = document.createElement('th');
    cell.textContent = title;
    head.appendChild(cell);
  }
  const body = table.createTBody();
  for (const row of comparison.rows) {
    const line = body.insertRow();
    line.insertCell().textContent = row.case;
    line.insertCell().textContent = row.best === null ? '-' : row.best;
    row.cells.forEach((cell) => {
      const td = line.insertCell();
      if (cell.spread === null) {
        td.textContent = '-';
        return;
      }
      td.textContent = cell.spread + ' (' + cell.points.toFixed(3) + ')' +
          (cell.blocks > 1 ? ' +' + (cell.blocks - 1) : '');
      if (cell.best) td.className = 'best';
    });
  }
  const total = body.insertRow();
  total.insertCell().textContent = t('total');
  total.insertCell();
  comparison.totals.forEach((points) => {
    total.insertCell().textContent = points.toFixed(3);
  });
  const against = chosen.reference ? t('against-reference', chosen.reference.name) :
      t('against-runs');
  let note = t('comparison-note', comparison.pointsPerCase.toFixed(3), against);
  comparison.verdicts.forEach((verdict, i) => {
    if (verdict !== 'ok') note += ' ' + t('scores-nothing', chosen.runs[i].name, verdict);
  });
  $('comparison-note').textContent = note;
  $('best').disabled = !comparison.verdicts.includes('ok');
}

function showHints() {
  const hints = $('hints');
  hints.textContent = '';
  for (const hint of view.hints) {
    const line = document.createElement('p');
    line.textContent = hint[language];
    hints.appendChild(line);
  }
}

function showPictures() {
  const pictures = $('pictures');
  if (!view.pictures) {
    pictures.textContent = '';
    return;
  }
  // The pictures are the judge's own SVG: inline, so that each region's tooltip shows.
  pictures.innerHTML = view.pictures.pictures.join('\n');
  // Each picture names its block: the answered blocks' table links to it.
  pictures.querySelectorAll(':scope > svg').forEach((svg) => {
    svg.id = 'picture-' + svg.dataset.block;
  });
  $('pictures-note').textContent = view.pictures.blocks > kPictureLimit ?
      t('pictures-some', kPictureLimit, view.pictures.blocks) : '';
}

function showCodes() {
  const body = document.querySelector('#codes tbody');
  body.textContent = '';
  for (const code of view.codes) {
    const row = body.insertRow();
    row.insertCell().textContent = code.code;
    row.insertCell().textContent = t(code.file);
    row.insertCell().textContent = code[language];
  }
}

// The verdict of the run shown, in the status line: red on a rejection.
function showVerdict() {
  const report = view.reports[view.run];
  if (!report || !chosen) return;
  const text = reportText(report.bytes);
  const line = text.slice(0, text.indexOf('\n'));
  const name = chosen.runs[view.run].file;
  if (text.startsWith('OK\n')) {
    setStatus(view.pictures ? 'drawn' : 'judged', view.pictures ? [name] : [report.seconds.toFixed(3)],
              'ok');
  } else if (chosen.taskFailed) {
    setStatus('task-failed', [line], 'error');
  } else {
    setStatus('rejected', [name, line], 'error');
  }
}

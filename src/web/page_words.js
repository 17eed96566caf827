'use strict';
// The page's words in Slovene and English, and the language they are shown in.
// At most this many blocks are drawn (and always the block a failure lies in), and this many
// stand in the table; the report has every block.
const kPictureLimit = 50;
const kTableLimit = 1000;

const kWords = {
  sl: {
    'intro': 'Preveri oddajo za nalogo Tolvarustepnik natanko tako kot Pelvano eval, tukaj v brskalniku: datoteke ostanejo na tem računalniku, ničesar ni treba namestiti.',
    'task-label': 'Datoteka naloge (input.txt):',
    'submissions-label': 'Oddaje (ena ali več):',
    'reference-label': 'Najboljši razponi organizatorjev (best.csv, neobvezno):',
    'drop-note': 'Ali datoteke spustite sem: datoteka, katere prva vrstica je Tolvarustepnik, je datoteka naloge, tabela s stolpcema case in spread so najboljši razponi, vse druge so oddaje.',
    'again': 'Preveri znova', 'best': 'Shrani najboljše iz teh oddaj',
    'comparison-title': 'Primerjava oddaj', 'report-title': 'Poročilo', 'run-label': 'Oddaja:',
    'blocks-title': 'Bloki z odgovori', 'pictures-title': 'Slike območij',
    'codes-title': 'Kaj pomenijo kode napak', 'code': 'Koda', 'file': 'Datoteka',
    'meaning': 'Pomen', 'block': 'Blok', 'case': 'Primer', 'spread': 'Razpon',
    'counts': 'Šteje', 'yes': 'da', 'no': 'ne (blok {0} je boljši)', 'best-column': 'najboljši',
    'total': 'skupaj', 'task': 'naloga', 'submission': 'oddaja',
    'choose': 'Izberite datoteko naloge in eno ali več oddaj.',
    'reading': 'Berem datoteke ...', 'judging': 'Preverjam {0} ...',
    'judged': 'Preverjeno v {0} s.', 'drawn': 'Preverjeno in narisano: {0} je sprejeta.',
    'rejected': '{0} je zavrnjena: {1}', 'task-failed': 'Datoteka naloge ne prestane preverjanj: {0}',
    'drawing': 'Rišem območja ...',
    'cell': 'Vrstica {0}, stolpec {1}: prebivalcev {2}.',
    'changed': 'Datoteke {0} ni mogoče prebrati: morda se je na disku spremenila, odkar ste jo izbrali. Izberite jo znova.',
    'too-large': 'Te datoteke so prevelike za pomnilnik tega brskalnika. Preverite jih s programom Pelvano.',
    'no-start': 'Preverjevalnik se v tem brskalniku ni mogel zagnati.',
    'internal': 'Notranja napaka preverjevalnika: to ni napaka vaših datotek. Kar je prikazano zgoraj, velja. Prosimo, sporočite organizatorjem ta podatek: {0}',
    'stopped': 'Preverjevalnik se je ustavil. Preverite te datoteke s programom Pelvano.',
    'files': 'Naloga: {0}. Oddaje: {1}.', 'files-reference': ' Najboljši razponi: {0}.',
    'save': 'Shrani poročilo kot {0}', 'save-best': 'Shrani {0}',
    'pictures-some': 'Prvih {0} od {1} blokov (in blok z napako).',
    'cases-some': 'Prvih {0} od {1} blokov; poročilo jih ima vse.',
    'comparison-note': 'V celici: razpon oddaje in njene točke po pravilu tekmovanja ({0} točk na primer), merjene proti {1}; zeleno je najboljše od teh oddaj, +N so bloki, ki ne štejejo.',
    'against-runs': 'najboljšemu iz teh oddaj', 'against-reference': 'najboljšim razponom iz {0}',
    'scores-nothing': '{0} ne dobi točk: {1}', 'bad-reference': '{0} ni tabela najboljših razponov: {1}',
    'best-made': 'Najboljše iz teh oddaj: {0}', 'no-best': 'Nobena oddaja ne prestane vseh preverjanj.',
  },
  en: {
    'intro': 'Checks a submission for the task Tolvarustepnik exactly as Pelvano eval does, here in the browser: the files stay on this computer, and nothing needs installing.',
    'task-label': 'Task file (input.txt):',
    'submissions-label': 'Submissions (one or more):',
    'reference-label': 'The organisers\' best spreads (best.csv, optional):',
    'drop-note': 'Or drop the files here: a file whose first line is Tolvarustepnik is the task file, a table with the columns case and spread the best spreads, any other a submission.',
    'again': 'Judge again', 'best': 'Save the best of these runs',
    'comparison-title': 'The runs compared', 'report-title': 'Report', 'run-label': 'Submission:',
    'blocks-title': 'Answered blocks', 'pictures-title': 'Pictures of the regions',
    'cell': 'Row {0}, column {1}: population {2}.',
    'codes-title': 'What the check codes mean', 'code': 'Code', 'file': 'File',
    'meaning': 'Meaning', 'block': 'Block', 'case': 'Case', 'spread': 'Spread',
    'counts': 'Counts', 'yes': 'yes', 'no': 'no (block {0} is better)', 'best-column': 'best',
    'total': 'total', 'task': 'task', 'submission': 'submission',
    'choose': 'Choose the task file and one or more submissions.',
    'reading': 'Reading the files...', 'judging': 'Judging {0}...',
    'judged': 'Judged in {0} s.', 'drawn': 'Judged and drawn: {0} is accepted.',
    'rejected': '{0} is rejected: {1}', 'task-failed': 'The task file fails its checks: {0}',
    'drawing': 'Drawing the regions...',
    'changed': 'The file {0} cannot be read: it may have changed on the disk since it was picked. Pick it again.',
    'too-large': 'These files are too large for this browser\'s memory. Check them with the Pelvano program instead.',
    'no-start': 'The judge could not start in this browser.',
    'internal': 'An internal error of the judge: this is no fault of your files. What is shown above stands. Please tell the organisers this detail: {0}',
    'stopped': 'The judge stopped. Check these files with the Pelvano program instead.',
    'files': 'Task: {0}. Submissions: {1}.', 'files-reference': ' Best spreads: {0}.',
    'save': 'Save the report as {0}', 'save-best': 'Save {0}',
    'pictures-some': 'The first {0} of {1} blocks (and the block a failure lies in).',
    'cases-some': 'The first {0} of {1} blocks; the report has them all.',
    'comparison-note': 'Each cell: the run\'s spread and its points by the contest\'s rule ({0} points a case), against {1}; green is the best of these runs, +N blocks that do not count.',
    'against-runs': 'the best of these runs', 'against-reference': 'the best spreads of {0}',
    'scores-nothing': '{0} scores nothing: {1}', 'bad-reference': '{0} is no table of best spreads: {1}',
    'best-made': 'The best of these runs: {0}', 'no-best': 'No run passes every check.',
  },
};

// The language: Slovene, unless the browser asks for English first; the switch changes it.
let language = (navigator.languages || [navigator.language]).map((l) => l.slice(0, 2))
    .find((l) => l === 'sl' || l === 'en') || 'sl';

function t(key, ...values) {
  return kWords[language][key].replace(/\{(\d)\}/g, (_, i) => values[Number(i)]);
}

// Writes the page's lines (page-lines.js) with their translations from the
// game's catalogues added at its end: of each po/LANG.po, the entries that
// come from page-lines.js.
//   usage: node page-translations.js PAGE_LINES OUTPUT LANG.po...
'use strict';
const { readFileSync, writeFileSync } = require('node:fs');
const path = require('node:path');

const [linesFile, output, ...catalogues] = process.argv.slice(2);
const source = path.basename(linesFile);

// The entries of a catalogue as {references, msgid, msgstr}; a quoted piece
// of a .po file reads as a JSON string.
function entries(po) {
  return po.split(/\n\s*\n/).map((block) => {
    const entry = { references: '', msgid: '', msgstr: '' };
    let field = null;
    for (const line of block.split('\n')) {
      if (line.startsWith('#:')) entry.references += line.slice(2);
      const start = /^(msgctxt|msgid|msgid_plural|msgstr(?:\[\d+\])?) (".*")$/.exec(line);
      if (start) {
        field = start[1];
        entry[field] = JSON.parse(start[2]);
      } else if (line.startsWith('"') && field) {
        entry[field] += JSON.parse(line);
      }
    }
    return entry;
  });
}

const table = {};
for (const catalogue of catalogues) {
  const language = path.basename(catalogue, '.po');
  table[language] = {};
  for (const entry of entries(readFileSync(catalogue, 'utf8'))) {
    if (entry.msgid && entry.msgstr && entry.references.split(/\s+/).some((ref) => path.basename(ref) === source)) {
      table[language][entry.msgid] = entry.msgstr;
    }
  }
}
writeFileSync(output, `${readFileSync(linesFile, 'utf8')}GelboundPage.learn(${JSON.stringify(table)});\n`);

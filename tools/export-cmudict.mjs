// node export-cmudict.mjs OUTPUT.txt
//
// Writes the CMU Pronouncing Dictionary of the npm package in the plain
// CMUdict text format, "word  PH1 O N E S", one entry a line, variants with
// their "(2)" markers, so that the dictionary builder reads it like any other
// CMUdict file.
//
// The package is imported by name, and an ES module resolves a bare name
// from the node_modules folders above the importing file (NODE_PATH does not
// apply), so this file is run from a copy placed beside the node_modules
// folder that `npm ci` filled.
import {renameSync, writeFileSync} from 'node:fs'
import {dictionary} from 'cmu-pronouncing-dictionary'

const output = process.argv[2]
if (!output) {
  console.error('usage: node export-cmudict.mjs OUTPUT.txt')
  process.exit(2)
}

const lines = []
for (const [word, phones] of Object.entries(dictionary)) {
  lines.push(`${word}  ${phones}\n`)
}
if (lines.length === 0) {
  console.error('export-cmudict: the dictionary package is empty')
  process.exit(1)
}

// Written beside the target and renamed, so an interrupted export never
// leaves a file that looks complete.
const partial = `${output}.partial`
writeFileSync(partial, lines.join(''), 'utf8')
renameSync(partial, output)
console.log(`export-cmudict: wrote ${lines.length} entries`)

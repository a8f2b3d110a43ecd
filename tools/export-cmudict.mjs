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
// folder that `npm ci` filled, with write-lines.mjs beside it.
import {dictionary} from 'cmu-pronouncing-dictionary'
import {writeLines} from './write-lines.mjs'

const output = process.argv[2]
if (!output) {
  console.error('usage: node export-cmudict.mjs OUTPUT.txt')
  process.exit(2)
}

const lines = []
for (const [word, phones] of Object.entries(dictionary)) {
  lines.push(`${word}  ${phones}\n`)
}
writeLines(output, lines, 'export-cmudict')

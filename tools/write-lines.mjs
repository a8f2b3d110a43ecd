// Shared by the exporters: writes their text files whole or not at all.
import {renameSync, writeFileSync} from 'node:fs'

// Writes `lines` (each ending in a newline) to `output` through a file beside
// it that is then renamed, so an interrupted export never leaves a file that
// looks complete. An empty export is an error: the package gave nothing.
export function writeLines(output, lines, what) {
  if (lines.length === 0) {
    console.error(`${what}: the package is empty`)
    process.exit(1)
  }
  const partial = `${output}.partial`
  writeFileSync(partial, lines.join(''), 'utf8')
  renameSync(partial, output)
  console.log(`${what}: wrote ${lines.length} entries`)
}

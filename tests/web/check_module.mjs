// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// Usage: node check_module.mjs MODULE.wasm
//
// Fails unless the WebAssembly module imports nothing and exports exactly the
// four operations, its memory and __heap_base, the page's scratch address.
import { readFileSync } from 'node:fs';
import process from 'node:process';

const module = new WebAssembly.Module(readFileSync(process.argv[2]));
const imports = WebAssembly.Module.imports(module).map((entry) => `${entry.module}.${entry.name}`);
const exports = WebAssembly.Module.exports(module).map((entry) => `${entry.name} (${entry.kind})`).sort();
const expected = ['ArraySearch__INITIALISATION (function)', 'ArraySearch__add (function)',
  'ArraySearch__contains (function)', 'ArraySearch__get (function)', '__heap_base (global)',
  'memory (memory)'];
const failures = [];
if (imports.length > 0) failures.push(`it imports: ${imports.join(', ')}`);
if (exports.join() !== expected.join()) failures.push(`it exports: ${exports.join(', ')}\nexpected: ${expected.join(', ')}`);
if (failures.length > 0) {
  console.error(`${process.argv[2]}: ${failures.join('\n')}`);
  process.exit(1);
}
console.log(`${process.argv[2]}: no imports; exports ${exports.join(', ')}`);

// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// Usage: node wasi-run.mjs PROGRAM.wasm [ARG...]
//
// Runs a WASI program under node's WASI with the given arguments, the
// environment and the three standard streams, and exits with its status. Node
// warns that WASI is experimental; that warning is dropped, so that standard
// error holds only what the program writes.
import { readFile } from 'node:fs/promises';
import process from 'node:process';
import { WASI } from 'node:wasi';

process.removeAllListeners('warning');
process.on('warning', (warning) => {
    if (warning.name !== 'ExperimentalWarning') {
        console.error(warning);
    }
});

// Parallel runs cannot race: the program writes and exits from within this one process.
const [program, ...args] = process.argv.slice(2);
const wasi = new WASI({ version: 'preview1', args: [program, ...args], env: process.env, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);

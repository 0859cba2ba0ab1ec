// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// Usage: node check_page.mjs PAGE_DIR TRANSCRIPT [CHROMIUM]
//
// Serves the page's directory on loopback, loads the page in headless
// Chromium with a sequence of calls in its query string, and fails unless the
// page shows the transcript byte for byte, the calls' results, and a refusal
// of an index outside 0 to 9. Chromium comes from the third argument, or
// CHROMIUM, or the PATH. Every step is bounded in time. Without Chromium it
// exits 77, which the test takes as skipped; where the environment variable
// ARRAY_SEARCH_CI is set (to anything but 0, n, no, off or false), as CI sets
// it, it fails instead, naming what is missing.
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { delimiter, extname, join } from 'node:path';
import process from 'node:process';

const [pageDir, transcriptFile, chromiumArg] = process.argv.slice(2);
const chromium = chromiumArg || process.env.CHROMIUM || 'chromium';

// Whether the program NAME can be run: a path as it is, a bare name from the PATH.
function runnable(name) {
  const candidates = name.includes('/') ? [name]
    : (process.env.PATH ?? '').split(delimiter).filter((dir) => dir !== '').map((dir) => join(dir, name));
  return candidates.some((candidate) => {
    try {
      accessSync(candidate, constants.X_OK);
      return true;
    } catch {
      return false;
    }
  });
}

if (!runnable(chromium)) {
  const ci = !['', '0', 'n', 'no', 'off', 'false'].includes((process.env.ARRAY_SEARCH_CI ?? '').toLowerCase());
  if (ci) {
    console.error(`check_page: chromium not found: ${chromium}, and ARRAY_SEARCH_CI forbids a skip`);
    process.exit(1);
  }
  console.log(`check_page: chromium not found: ${chromium}: skipped`);
  process.exit(77);
}
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

const server = createServer((request, response) => {
  const name = new URL(request.url, 'http://127.0.0.1').pathname.slice(1) || 'index.html';
  if (!/^[a-z_]+\.(html|js|wasm)$/.test(name)) {
    response.writeHead(404).end();
    return;
  }
  try {
    const body = readFileSync(join(pageDir, name));
    response.writeHead(200, { 'Content-Type': types[extname(name)] }).end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/index.html?ops=add:9:100,contains:9,get:10,contains:100`;

// The page's DOM once it has settled, as Chromium dumps it.
function dumpDom() {
  const profile = mkdtempSync(join(tmpdir(), 'array-search-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`, '--virtual-time-budget=10000', '--dump-dom', url];
  // Chromium will not start as root with its sandbox; users are not root.
  if (process.getuid?.() === 0) {
    args.unshift('--no-sandbox');
  }
  return new Promise((resolve, reject) => {
    const child = spawn(chromium, args, { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    let err = '';
    const timer = setTimeout(() => child.kill('SIGKILL'), 60000);
    child.stdout.on('data', (chunk) => { out += chunk; });
    child.stderr.on('data', (chunk) => { err += chunk; });
    child.on('error', reject);
    child.on('close', (status) => {
      clearTimeout(timer);
      rmSync(profile, { recursive: true, force: true });
      if (status === 0) resolve(out);
      else reject(new Error(`${chromium} ended with status ${status}:\n${err}`));
    });
  });
}

// The text of the element <tag id="id">, unescaped, with "|" for each tag in it.
function text(dom, tag, id) {
  const match = dom.match(new RegExp(`<${tag} id="${id}"[^>]*>([\\s\\S]*?)</${tag}>`));
  if (!match) return null;
  return match[1].replace(/<[^>]*>/g, '|').replace(/&lt;/g, '<').replace(/&gt;/g, '>')
    .replace(/&quot;/g, '"').replace(/&amp;/g, '&');
}

let failures = [];
try {
  const dom = await dumpDom();
  if (!dom.includes('data-ready="yes"')) failures.push('the page never finished its calls');
  const expected = readFileSync(transcriptFile, 'utf8');
  const shown = text(dom, 'pre', 'transcript');
  if (shown !== expected) failures.push(`the transcript differs:\n--- shown ---\n${shown}\n--- expected ---\n${expected}`);
  const log = text(dom, 'pre', 'log') ?? '';
  for (const line of ['add(9, 100)', 'contains(9) = 0', 'contains(100) = 1',
    'Refused: the index must be a whole number from 0 to 9, not "10".']) {
    if (!log.split('\n').includes(line)) failures.push(`the log lacks "${line}":\n${log}`);
  }
  const table = text(dom, 'tr', 'table');
  if (table === null || !table.includes('|8||100|')) failures.push(`the table does not show 100 at position 9: ${table}`);
} catch (error) {
  failures.push(String(error.message || error));
} finally {
  server.close();
}
if (failures.length > 0) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log('the page shows the transcript, the calls and the refusal');

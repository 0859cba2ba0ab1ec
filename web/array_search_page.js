// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// Loads the array search module (array_search.wasm), runs the demonstration
// program's script against it and shows the transcript, then lets a visitor
// call each operation and shows the ten positions after every call.
//
// A query string such as ?ops=add:9:100,contains:9 runs those calls after the
// script, as if entered by hand, so that a headless browser can check a
// sequence: initialise, get:INDEX, add:INDEX:VALUE, contains:VALUE.
'use strict';

const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;

// The module's operations, with the out-parameters read back from its memory
// at the scratch address that it exports.
function wrap(exports) {
  const scratch = exports.__heap_base.value;
  const view = () => new DataView(exports.memory.buffer);
  return {
    initialise() { exports.ArraySearch__INITIALISATION(); },
    get(index) {
      exports.ArraySearch__get(index, scratch);
      return view().getInt32(scratch, true);
    },
    add(index, value) { exports.ArraySearch__add(index, value); },
    contains(value) {
      exports.ArraySearch__contains(value, scratch);
      return view().getUint8(scratch);
    },
  };
}

// The demonstration program's script and its transcript, line for line.
function transcript(module) {
  const lines = ['STARTING...!'];
  const table = () => {
    const elements = [];
    for (let i = 0; i <= 9; ++i) {
      elements.push(module.get(i));
    }
    return `[${elements.join(', ')}]`;
  };
  const question = (query) => `Contains ${query}? = ${module.contains(query)}`;
  module.initialise();
  lines.push(table());
  for (const query of [0, 9, 5, 10]) {
    lines.push(question(query));
  }
  module.add(9, 100);
  lines.push(table());
  lines.push(question(9));
  return lines.map((line) => `${line}\n`).join('');
}

// The whole number that text spells, if it lies within low to high; else null.
function wholeNumber(text, low, high) {
  const trimmed = String(text).trim();
  if (!/^-?[0-9]+$/.test(trimmed)) {
    return null;
  }
  const number = Number(trimmed);
  return number >= low && number <= high ? number : null;
}

// Runs one call that a visitor asked for, or refuses it before it reaches the
// module; returns what to show.
function call(module, operation, indexText, valueText) {
  const index = () => wholeNumber(indexText, 0, 9);
  const value = () => wholeNumber(valueText, INT32_MIN, INT32_MAX);
  const refuseIndex = `Refused: the index must be a whole number from 0 to 9, not "${indexText}".`;
  const refuseValue = `Refused: the value must be a whole number from ${INT32_MIN} to ${INT32_MAX}, not "${valueText}".`;
  switch (operation) {
    case 'initialise':
      module.initialise();
      return { text: 'initialise()' };
    case 'get':
      if (index() === null) return { refused: refuseIndex };
      return { text: `get(${index()}) = ${module.get(index())}` };
    case 'add':
      if (index() === null) return { refused: refuseIndex };
      if (value() === null) return { refused: refuseValue };
      module.add(index(), value());
      return { text: `add(${index()}, ${value()})` };
    case 'contains':
      if (value() === null) return { refused: refuseValue };
      return { text: `contains(${value()}) = ${module.contains(value())}` };
    default:
      return { refused: `Refused: there is no operation "${operation}".` };
  }
}

// Shows the ten positions of the module's table in the page's table row.
function showTable(module) {
  const row = document.getElementById('table');
  row.replaceChildren(row.firstElementChild);
  for (let i = 0; i <= 9; ++i) {
    const cell = document.createElement('td');
    cell.textContent = String(module.get(i));
    row.append(cell);
  }
}

// Shows what a call did, or why it was refused, adds it to the log and shows
// the table after it.
function show(module, outcome) {
  const message = document.getElementById('message');
  message.className = outcome.refused ? 'refused' : '';
  message.textContent = outcome.refused || outcome.text;
  document.getElementById('log').textContent += `${outcome.refused || outcome.text}\n`;
  showTable(module);
}

// Loads the module, shows the transcript, wires up the buttons and runs the
// calls that the query string names.
async function main() {
  const response = await fetch('array_search.wasm');
  const { instance } = await WebAssembly.instantiate(await response.arrayBuffer(), {});
  const module = wrap(instance.exports);
  document.getElementById('transcript').textContent = transcript(module);
  showTable(module);

  for (const button of document.querySelectorAll('button[data-operation]')) {
    button.addEventListener('click', () => {
      const index = document.getElementById('index').value;
      const value = document.getElementById('value').value;
      show(module, call(module, button.dataset.operation, index, value));
    });
  }

  const ops = new URLSearchParams(window.location.search).get('ops');
  for (const op of ops ? ops.split(',') : []) {
    const [operation, first = '', second = ''] = op.split(':');
    const [indexText, valueText] = operation === 'contains' ? ['', first] : [first, second];
    show(module, call(module, operation, indexText, valueText));
  }
  document.body.dataset.ready = 'yes';
}

main().catch((error) => {
  document.getElementById('transcript').textContent = `The module did not load: ${error}`;
});

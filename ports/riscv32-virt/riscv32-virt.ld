/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* Memory map of qemu's virt board for picolibc's linker script, whose own
 * defaults do not fit it: the board's RAM starts at 0x80000000, where qemu
 * loads the program and starts it (-bios none). Its first 4 MiB stand for
 * flash (code, read-only data, and the image of .data that the start-up
 * copies), the next 4 MiB for RAM; the stack grows down from the top of RAM,
 * the heap up from the end of .bss. */
__flash = 0x80000000;
__flash_size = 4M;
__ram = 0x80400000;
__ram_size = 4M;

INCLUDE picolibc.ld

/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* Linked into the test programs of a clang coverage build: a process that
 * aborts, as a death test's child does on a failed assertion, writes its
 * profile first, so that the coverage report counts the failing side of each
 * assertion. The module's own source knows nothing of it. */
#include <signal.h>
#include <stdlib.h>

/* Writes the profile of the process so far; clang's profile runtime. */
int __llvm_profile_write_file(void); /* NOLINT(bugprone-reserved-identifier) */

/* Writes the profile, then ends the process as abort would have: unsuccessfully. */
static void write_profile_and_exit(int signal_number) {
    (void)signal_number;
    /* Not async-signal-safe, but the process is ending and only the profile
     * matters: NOLINTNEXTLINE(bugprone-signal-handler,cert-sig30-c) */
    (void)__llvm_profile_write_file();
    _Exit(EXIT_FAILURE);
}

/* Installs the handler before main. */
__attribute__((constructor)) static void install_handler(void) {
    (void)signal(SIGABRT, write_profile_and_exit);
}

/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* The module's index check, routed to hook.c's handler, which is given the
 * condition's value. SDCC 4.2's HC08 code generator cannot assemble the
 * condition as the operand of ?: or of an if, whose last term is a string
 * literal ("machine specific addressing or addressing mode error", at tst
 * #___str_0), but takes it negated twice, as a _Bool. */
#ifndef COMPILERS_HOOK_CONFIG_H
#define COMPILERS_HOOK_CONFIG_H

/* _Bool, which needs no header: PCC's preprocessor loses its place in a
 * header that -include gives it and that includes another. */
void compilers_check(_Bool holds);
#define ARRAY_SEARCH_ASSERT(condition) compilers_check(!!(condition))

#endif

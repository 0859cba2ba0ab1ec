/* SPDX-FileCopyrightText: 2026 the array_search authors
 * SPDX-License-Identifier: MIT */
/* The module's four names and a fifth: an object that the symbol check must
 * refuse, so that a test can show the check failing. */
void ArraySearch__INITIALISATION(void);
void ArraySearch__get(void);
void ArraySearch__add(void);
void ArraySearch__contains(void);
void ArraySearch__extra(void);

void ArraySearch__INITIALISATION(void) {}
void ArraySearch__get(void) {}
void ArraySearch__add(void) {}
void ArraySearch__contains(void) {}
void ArraySearch__extra(void) {}

# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# Where README and HACKING name the version: a release tag, an archive's name
# (the Arduino library's .zip's too), find_package's version (its first two
# parts), the version string, the shared library's SONAME (the major part).
# Each pattern's first group is the version named; the prefixes before the
# groups hold no digits, so the group is the first place in a match that
# spells it. docs.copies checks these copies and release.cmake writes them.
set(patterns "GIT_TAG v([0-9.]+)" "`v([0-9.]+)` is the tag" "git tag -a v([0-9.]+)" "\"array_search ([0-9.]+)\""
    "array-search-([0-9.]+[0-9])" "array-search-arduino-([0-9.]+[0-9])"
    "find_package\\(ArraySearch ([0-9.]+)" "\\(\"([0-9.]+)\"\\)"
    "libarray_search\\.so\\.([0-9]+(\\.[0-9]+)*)")

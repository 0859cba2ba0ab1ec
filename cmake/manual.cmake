# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The manual page's text from a plain file, for its .nf block.

# Sets out to the lines of the text file file as roff text, without the last
# newline: a backslash becomes \e, the escape character printed, and a line
# that starts with a dot or an apostrophe, which roff takes as a request,
# starts with \& first, a character that prints nothing.
function(array_search_roff_text out file)
    file(READ ${file} text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    string(REGEX REPLACE "\n$" "" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

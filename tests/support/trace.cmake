# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The trace from the requirements of docs/requirements.md to what verifies
# them, read from the sources alone: nothing is built or run. The forms that
# it reads are the ones that docs/requirements.md describes:
#
#   docs/requirements.md          a table row "| ID | sentence | METHOD |" per
#                                 requirement, METHOD "test" or "test, proof";
#                                 every other row a table's head or rule;
#                                 METHOD is "test, proof" exactly when a named
#                                 clause of a contract names the requirement:
#                                 the goals are the evidence of a proof, so a
#                                 method lowered below them, or raised above
#                                 them, is refused
#   tests/*.cpp                   "// Verifies: ID..." in the comment block
#                                 right above each TEST(Suite, Name)
#   the CMake files of tests/ and ports/
#                                 "# Verifies NAME: ID..." for the test NAME;
#                                 any other comment that starts so is wrong,
#                                 and so is "Verifies" in a C or C++ source
#                                 of src/, proof/, ports/ or tests/ that the
#                                 trace does not read
#   src/array_search.cpp, proof/array_search_proof.c
#                                 the ACSL names of each ensures and assigns
#                                 clause, a requirement written ID_WITH_UNDERSCORES,
#                                 any other name in lower case
#   src/array_search.cpp          "/* MC/DC decision NAME: ID... */" on the line
#                                 before each decision (conditions joined by &&
#                                 or ||, as llvm-cov's MC/DC measures them, in
#                                 a statement or a macro's body), one a
#                                 statement
#   proof/CMakeLists.txt          the goals that the refusal tests expect
#
# Included, it gives
#
#   array_search_trace_files(OUT SOURCE_DIR)
#       OUT: the files of SOURCE_DIR that the trace reads, relative to it
#   array_search_trace_read(SOURCE_DIR)
#       sets, in the caller's scope, trace_requirements (the identifiers in
#       the order of the page), trace_method_<ID>, trace_tests_<ID>,
#       trace_goals_<ID> and trace_decisions_<ID>, trace_named_tests (every
#       test that names requirements), and trace_errors: one line for each
#       broken link, empty when the trace holds both ways
#   array_search_trace_rows(OUT SOURCE_DIR)
#       OUT: the matrix, one row a requirement, "ID|tests|goals|decisions",
#       each list joined with ", ", the fields in the order of
#       ARRAY_SEARCH_TRACE_COLUMNS (the keys of the datasheet's columns,
#       tests/support/figures.cmake); for the check's figures and the datasheet
include_guard(GLOBAL)

set(ARRAY_SEARCH_TRACE_ID "[A-Z][A-Z0-9-]*-[0-9]+")
set(ARRAY_SEARCH_TRACE_COLUMNS requirement tests goals decisions)

function(array_search_trace_files out source_dir)
    file(GLOB_RECURSE cmake_files RELATIVE ${source_dir}
        ${source_dir}/tests/CMakeLists.txt ${source_dir}/tests/*.cmake
        ${source_dir}/ports/CMakeLists.txt ${source_dir}/ports/*.cmake)
    list(FILTER cmake_files EXCLUDE REGEX "(^|/)build/")
    file(GLOB unit_files RELATIVE ${source_dir} ${source_dir}/tests/*.cpp)
    set(files docs/requirements.md src/array_search.cpp proof/array_search_proof.c proof/CMakeLists.txt
        tests/transcripts/check_transcript.cmake ${unit_files} ${cmake_files})
    list(REMOVE_DUPLICATES files)
    list(SORT files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Notes one broken link, the words given joined.
macro(_trace_error)
    string(CONCAT _trace_message ${ARGN})
    list(APPEND trace_errors "${_trace_message}")
endmacro()

# Appends to the list var the identifiers of the text ids, separated by
# blanks or commas; a word that is not an identifier is an error, of where.
macro(_trace_ids var ids where)
    string(REGEX REPLACE "[ \t,]+" ";" _trace_words "${ids}")
    list(FILTER _trace_words EXCLUDE REGEX "^$")
    if(NOT _trace_words)
        _trace_error("${where} names no requirement")
    endif()
    foreach(_trace_word IN LISTS _trace_words)
        if(_trace_word MATCHES "^${ARRAY_SEARCH_TRACE_ID}$")
            list(APPEND ${var} ${_trace_word})
        else()
            _trace_error("${where}: '${_trace_word}' is not a requirement's identifier")
        endif()
    endforeach()
endmacro()

# Records that the evidence what (a test, a goal, a decision: KIND) names the
# requirements ids.
macro(_trace_link kind what ids)
    foreach(_trace_id IN ITEMS ${ids})
        list(APPEND _trace_named "${_trace_id}")
        list(APPEND _trace_by_${_trace_id}_${kind} "${what}")
        list(APPEND _trace_where_${_trace_id} "the ${kind}: ${what}")
    endforeach()
endmacro()

function(array_search_trace_read source_dir)
    set(trace_errors "")
    set(_trace_named "")

    # The requirements.
    set(page ${source_dir}/docs/requirements.md)
    file(READ ${page} text)
    # A semicolon would cut a CMake list's item; none is read as a separator.
    string(REPLACE ";" "," text "${text}")
    # Every row of a table is a head, a rule or a requirement, so that no row
    # whose identifier is written wrongly drops out of the trace.
    string(REGEX MATCHALL "\n\\|[^\n]*" rows "${text}")
    set(requirements "")
    foreach(row IN LISTS rows)
        if(row MATCHES "^\n\\| id \\| requirement \\| method \\|$|^\n\\|(---\\|)+$")
            continue()
        elseif(NOT row MATCHES "^\n\\| (${ARRAY_SEARCH_TRACE_ID}) \\| ([^|]+) \\| ([^|]+) \\|$")
            string(STRIP "${row}" row)
            _trace_error("docs/requirements.md: the row '${row}' is not | id | requirement | method |,"
                " the id capitals, digits and dashes ending in a number")
            continue()
        endif()
        set(id ${CMAKE_MATCH_1})
        set(method "${CMAKE_MATCH_3}")
        if(id IN_LIST requirements)
            _trace_error("docs/requirements.md: ${id} stands twice")
        endif()
        if(NOT method MATCHES "^(test|test, proof)$")
            _trace_error("docs/requirements.md: the method of ${id} is '${method}', not 'test' or 'test, proof'")
        endif()
        list(APPEND requirements ${id})
        set(method_${id} "${method}")
    endforeach()
    if(NOT requirements)
        _trace_error("docs/requirements.md states no requirement")
    endif()

    # The GoogleTest cases: each must carry its line.
    file(GLOB units RELATIVE ${source_dir} ${source_dir}/tests/*.cpp)
    foreach(unit IN LISTS units)
        file(READ ${source_dir}/${unit} text)
        string(REPLACE ";" "," text "${text}")
        string(REGEX MATCHALL "\nTEST(_F|_P)?\\([A-Za-z0-9_]+, *[A-Za-z0-9_]+\\)" cases "${text}")
        string(REGEX MATCHALL "\n// Verifies:[^\n]*\n(//[^\n]*\n)*TEST(_F|_P)?\\([A-Za-z0-9_]+, *[A-Za-z0-9_]+\\)"
            traced "${text}")
        set(traced_names "")
        foreach(block IN LISTS traced)
            string(REGEX MATCH "\n// Verifies:([^\n]*)\n" line "${block}")
            set(ids "${CMAKE_MATCH_1}")
            string(REGEX MATCH "\\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+)\\)$" name "${block}")
            set(name ${CMAKE_MATCH_1}.${CMAKE_MATCH_2})
            list(APPEND traced_names ${name})
            set(linked "")
            _trace_ids(linked "${ids}" "the test ${name} (${unit})")
            _trace_link(tests ${name} "${linked}")
        endforeach()
        foreach(case IN LISTS cases)
            string(REGEX MATCH "\\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+)\\)$" name "${case}")
            set(name ${CMAKE_MATCH_1}.${CMAKE_MATCH_2})
            if(NOT name IN_LIST traced_names)
                _trace_error("the test ${name} (${unit}) names no requirement: give it a line"
                    " '// Verifies: ID...' right above its TEST")
            endif()
        endforeach()
    endforeach()

    # The tests that CMake adds.
    array_search_trace_files(files ${source_dir})
    set(cmake_tests "")
    foreach(file IN LISTS files)
        if(NOT file MATCHES "\\.cmake$|CMakeLists\\.txt$")
            continue()
        endif()
        file(READ ${source_dir}/${file} text)
        string(REPLACE ";" "," text "${text}")
        # A comment that starts with Verifies is a line of the trace, or wrong.
        string(REGEX MATCHALL "\n[ \t]*#[ \t]*Verif[^\n]*" lines "${text}")
        foreach(line IN LISTS lines)
            if(NOT line MATCHES "^\n[ \t]*#[ \t]*Verifies [^:\n]*:")
                string(STRIP "${line}" line)
                _trace_error("${file}: the line '${line}' is not '# Verifies NAME: ID...'")
            endif()
        endforeach()
        string(REGEX MATCHALL "\n[ \t]*#[ \t]*Verifies [^:\n]*:[^\n]*" lines "${text}")
        foreach(line IN LISTS lines)
            string(REGEX MATCH "Verifies ([^:\n]*):([^\n]*)" line "${line}")
            set(name "${CMAKE_MATCH_1}")
            set(ids "${CMAKE_MATCH_2}")
            if(NOT name MATCHES "^[A-Za-z0-9_.-]+$")
                _trace_error("${file}: 'Verifies ${name}:' does not name one test")
                continue()
            endif()
            if(name MATCHES "(^|[.-])refuses([.-]|$)")
                _trace_error("${file}: ${name} is a refusal test, which verifies a check and names no"
                    " requirement")
                continue()
            endif()
            list(APPEND cmake_tests ${name})
            set(linked "")
            _trace_ids(linked "${ids}" "the test ${name} (${file})")
            _trace_link(tests ${name} "${linked}")
        endforeach()
    endforeach()
    # A line of the trace in a source that the trace does not read would be
    # lost: the module's, the proof's, the ports' and the tests' other C and
    # C++ sources hold none.
    file(GLOB_RECURSE others RELATIVE ${source_dir} ${source_dir}/src/* ${source_dir}/proof/*
        ${source_dir}/ports/* ${source_dir}/tests/*)
    list(FILTER others INCLUDE REGEX "\\.(c|cc|cpp|h|hpp)$")
    list(FILTER others EXCLUDE REGEX "(^|/)build/")
    foreach(file IN LISTS others)
        if(file IN_LIST files)
            continue()
        endif()
        file(STRINGS ${source_dir}/${file} lines REGEX "Verifies")
        if(lines)
            _trace_error("${file} names requirements ('Verifies'), but the trace reads no such line there:"
                " a unit test's line belongs to tests/*.cpp, any other test's to the CMakeLists.txt that adds it")
        endif()
    endforeach()
    # Each launch condition that the transcript's check knows is a test.
    file(READ ${source_dir}/tests/transcripts/check_transcript.cmake text)
    string(REGEX MATCHALL "CONDITION STREQUAL \"[a-z-]+\"" conditions "${text}")
    foreach(condition IN LISTS conditions)
        string(REGEX REPLACE ".*\"(.*)\"" "transcripts.\\1" name "${condition}")
        if(NOT name IN_LIST cmake_tests)
            _trace_error("the test ${name} names no requirement: give it a line"
                " '# Verifies ${name}: ID...' in tests/transcripts/CMakeLists.txt")
        endif()
    endforeach()

    # The goals of the contracts' named clauses.
    set(goals "")
    foreach(file IN ITEMS src/array_search.cpp proof/array_search_proof.c)
        file(READ ${source_dir}/${file} text)
        string(REPLACE ";" "," text "${text}")
        # Each contract, with the name of the function that follows it.
        string(REGEX MATCHALL "/\\*@([^*]|\\*[^/])*\\*/[ \t\n]*void [A-Za-z0-9_]+\\(" contracts "${text}")
        foreach(contract IN LISTS contracts)
            string(REGEX MATCH "void ([A-Za-z0-9_]+)\\($" function "${contract}")
            set(function ${CMAKE_MATCH_1})
            # WP names a goal after the function, with each run of underscores
            # made one.
            string(REGEX REPLACE "_+" "_" wp_function "${function}")
            string(REGEX REPLACE "\\*/[ \t\n]*void [A-Za-z0-9_]+\\($" "" body "${contract}")
            string(REGEX MATCHALL "(^|[^a-z_])(ensures|assigns)[ \t\n]+([A-Za-z_][A-Za-z0-9_]*[ \t\n]*:[ \t\n]*)*"
                clauses "${body}")
            foreach(clause IN LISTS clauses)
                string(REGEX MATCH "(ensures|assigns)[ \t\n]+(.*)$" clause "${clause}")
                set(kind ${CMAKE_MATCH_1})
                string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" names "${CMAKE_MATCH_2}")
                if(NOT names)
                    if(file STREQUAL "src/array_search.cpp")
                        _trace_error("${file}: a clause '${kind}' of ${function} has no name: name it"
                            " after what it says and the requirements that it verifies")
                    endif()
                    continue()
                endif()
                list(JOIN names _ joined)
                # WP names an assigns goal after the function alone.
                if(kind STREQUAL "ensures")
                    set(goal ${wp_function}_ensures_${joined})
                else()
                    set(goal ${wp_function}_assigns)
                endif()
                list(APPEND goals ${goal})
                set(ids "")
                # A name with a capital is a requirement's; the others, in
                # lower case, say what the clause says.
                foreach(name IN LISTS names)
                    if(name MATCHES "^[A-Z][A-Z0-9_]*_[0-9]+$")
                        string(REPLACE "_" "-" id "${name}")
                        list(APPEND ids ${id})
                    elseif(name MATCHES "[A-Z]")
                        _trace_error("${file}: the clause '${kind} ${name}:' of ${function} is neither a"
                            " requirement's identifier, written ID_WITH_UNDERSCORES, nor a name in lower case")
                    endif()
                endforeach()
                list(JOIN names ": " shown)
                if(NOT ids)
                    _trace_error("the goal ${goal} (${kind} ${shown}: in ${file}) names no requirement")
                endif()
                _trace_link(goals ${goal} "${ids}")
                foreach(id IN LISTS ids)
                    list(APPEND _trace_goal_by_${id} ${goal})
                endforeach()
            endforeach()
        endforeach()
    endforeach()
    # The refusal tests of the proof expect goals by name.
    file(READ ${source_dir}/proof/CMakeLists.txt text)
    if(NOT text MATCHES "\nset\\(refusals([^)]*)\\)")
        _trace_error("proof/CMakeLists.txt has no list set(refusals ...) of the goals that its refusal"
            " tests expect")
    else()
        string(REGEX MATCHALL "[A-Za-z0-9_]+_(ensures|assigns)[A-Za-z0-9_]*" expected "${CMAKE_MATCH_1}")
        foreach(goal IN LISTS expected)
            if(NOT goal IN_LIST goals)
                _trace_error("proof/CMakeLists.txt: a refusal test expects the goal ${goal}, which no"
                    " named clause of the contracts makes")
            endif()
        endforeach()
    endif()

    # The decisions: the module's code with the names of its decisions kept
    # as marks, and everything else that is not code (comments, preprocessor
    # lines, strings) left out, cut into statements. A macro's body is code,
    # a statement of its own, since llvm-cov measures a decision in it where
    # the macro is defined; a condition of #if is the compiler's, no decision.
    file(READ ${source_dir}/src/array_search.cpp text)
    string(REGEX REPLACE "/\\* MC/DC decision ([^:*]*):([^*]*)\\*/" "@decision \\1:\\2@" text "${text}")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " text "${text}")
    string(REGEX REPLACE "//[^\n]*" " " text "${text}")
    string(REGEX REPLACE "\\\\\n" " " text "${text}")
    string(REGEX REPLACE "\n[ \t]*#[ \t]*define[ \t]([^\n]*)" "\ndefine \\1;" text "${text}")
    string(REGEX REPLACE "\n[ \t]*#[^\n]*" "\n" text "${text}")
    string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" text "${text}")
    # Square brackets would group a CMake list's items; semicolons, braces
    # end a statement.
    string(REGEX REPLACE "[][]" "|" text "${text}")
    string(REGEX REPLACE "[;{}]" ";" text "${text}")
    set(decisions "")
    foreach(statement IN LISTS text)
        string(REGEX MATCHALL "@decision [^@]*@" marks "${statement}")
        string(REGEX REPLACE "@decision [^@]*@" "" code "${statement}")
        string(STRIP "${code}" shown)
        string(REGEX REPLACE "[ \t\n]+" " " shown "${shown}")
        list(LENGTH marks count)
        # A decision is a condition of two or more, joined by && or ||, as
        # llvm-cov's MC/DC measures them, whatever else its conditions hold
        # (!, a comparison, ?: within parentheses). A statement holds as many
        # as its parts, cut at ?, :, a comma and an assignment, that join
        # conditions so.
        string(REPLACE "::" " " parts "${code}")
        string(REGEX REPLACE "([^=!<>])=([^=])" "\\1,\\2" parts "${parts}")
        string(REGEX REPLACE "[?:,]" ";" parts "${parts}")
        list(FILTER parts INCLUDE REGEX "&&|\\|\\|")
        list(LENGTH parts found)
        if(found EQUAL 0)
            if(count GREATER 0)
                _trace_error("src/array_search.cpp: the name ${marks} stands before no decision")
            endif()
            continue()
        endif()
        if(count EQUAL 0)
            _trace_error("src/array_search.cpp: the decision '${shown}' has no name: put"
                " '/* MC/DC decision NAME: ID... */' on the line before it")
            continue()
        elseif(NOT count EQUAL 1 OR NOT found EQUAL 1)
            _trace_error("src/array_search.cpp: the statement '${shown}' holds ${found} decisions and ${count}"
                " names: put each decision, with its name on the line before it, in a statement of its own")
            continue()
        endif()
        string(REGEX MATCH "^@decision ([^:]*):([^@]*)@$" mark "${marks}")
        string(STRIP "${CMAKE_MATCH_1}" name)
        set(ids "${CMAKE_MATCH_2}")
        if(NOT name MATCHES "^[A-Za-z0-9_.-]+$" OR name IN_LIST decisions)
            _trace_error("src/array_search.cpp: the decision name '${name}' is not one word, or stands twice")
        endif()
        list(APPEND decisions ${name})
        set(linked "")
        _trace_ids(linked "${ids}" "the decision ${name}")
        _trace_link(decisions ${name} "${linked}")
    endforeach()

    # Both ways: each named requirement exists, and each requirement is
    # verified by a test, and by a goal where its method says so.
    list(REMOVE_DUPLICATES _trace_named)
    foreach(id IN LISTS _trace_named)
        if(NOT id IN_LIST requirements)
            list(REMOVE_DUPLICATES _trace_where_${id})
            foreach(what IN LISTS _trace_where_${id})
                string(REGEX REPLACE "^the (test|goal|decision)s?: " "the \\1 " what "${what}")
                _trace_error("${what} names ${id}, which docs/requirements.md does not have")
            endforeach()
        endif()
    endforeach()
    foreach(id IN LISTS requirements)
        if(NOT _trace_by_${id}_tests)
            _trace_error("${id} is verified by no test")
        endif()
        if(method_${id} STREQUAL "test, proof" AND NOT _trace_goal_by_${id})
            _trace_error("${id} is a requirement on a result within the table, and no named clause of a"
                " contract verifies it")
        elseif(method_${id} STREQUAL "test" AND _trace_goal_by_${id})
            list(JOIN _trace_goal_by_${id} ", " shown)
            _trace_error("docs/requirements.md: the method of ${id} is 'test', but the goals ${shown} prove it:"
                " its method is 'test, proof'")
        endif()
        foreach(kind IN ITEMS tests goals decisions)
            set(list "${_trace_by_${id}_${kind}}")
            list(REMOVE_DUPLICATES list)
            set(trace_${kind}_${id} "${list}" PARENT_SCOPE)
        endforeach()
        set(trace_method_${id} "${method_${id}}" PARENT_SCOPE)
    endforeach()
    set(named_tests "")
    foreach(id IN LISTS requirements _trace_named)
        list(APPEND named_tests ${_trace_by_${id}_tests})
    endforeach()
    list(REMOVE_DUPLICATES named_tests)
    set(trace_named_tests "${named_tests}" PARENT_SCOPE)
    set(trace_requirements "${requirements}" PARENT_SCOPE)
    set(trace_errors "${trace_errors}" PARENT_SCOPE)
endfunction()

function(array_search_trace_rows out source_dir)
    array_search_trace_read(${source_dir})
    set(rows "")
    foreach(id IN LISTS trace_requirements)
        set(row "${id}")
        foreach(kind IN ITEMS tests goals decisions)
            list(JOIN trace_${kind}_${id} ", " joined)
            string(APPEND row "|${joined}")
        endforeach()
        list(APPEND rows "${row}")
    endforeach()
    set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# The catalogue of faults that refusal tests plant in a copy of the module's
# source, src/array_search.cpp (or of its header, where the entry says so),
# and plant_fault(VAR NAME [FILE]), which plants the fault NAME in the text of
# that source, or of the module's file FILE (src/array_search.h, say), that
# VAR holds. Each fault has a name, the text that it replaces and the text that
# replaces it. plant_fault() stops, saying so, when the text that the fault
# replaces is no longer there, so that no refusal test passes on a fault that
# was never planted.
include_guard()
set(ARRAY_SEARCH_FAULTS ${CMAKE_CURRENT_LIST_FILE})

# Records one fault of the catalogue, in its includer's scope.
function(array_search_fault name from to)
    set(ARRAY_SEARCH_FAULT_FROM_${name} "${from}" PARENT_SCOPE)
    set(ARRAY_SEARCH_FAULT_TO_${name} "${to}" PARENT_SCOPE)
endfunction()

# Plants the fault NAME in the text that VAR holds.
function(plant_fault var name)
    set(file src/array_search.cpp)
    if(ARGC GREATER 2)
        set(file "${ARGV2}")
    endif()
    if(NOT DEFINED ARRAY_SEARCH_FAULT_FROM_${name})
        message(FATAL_ERROR "plant_fault: the catalogue ${ARRAY_SEARCH_FAULTS} has no fault '${name}'")
    endif()
    set(from "${ARRAY_SEARCH_FAULT_FROM_${name}}")
    string(FIND "${${var}}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the fault '${name}': ${file} no longer holds the text that it replaces:\n${from}")
    endif()
    string(REPLACE "${from}" "${ARRAY_SEARCH_FAULT_TO_${name}}" text "${${var}}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# In a project: adds the object library TARGET, a copy of the module's source
# with the fault NAME planted, in planted-NAME/ of the current build folder,
# compiled with the module's own include folders and options and nothing
# optimised across it, for a board program that measures the copy instead.
function(array_search_faulty_module target name)
    set(source ${PROJECT_SOURCE_DIR}/src/array_search.cpp)
    file(READ ${source} text)
    plant_fault(text ${name})
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/planted-${name}/array_search.cpp)
    file(CONFIGURE OUTPUT ${copy} CONTENT "${text}" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source} ${ARRAY_SEARCH_FAULTS})
    add_library(${target} OBJECT ${copy})
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:array_search,INCLUDE_DIRECTORIES>)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:array_search,COMPILE_OPTIONS>)
    set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# MISRA: a goto in ArraySearch__add (rule 15.1).
array_search_fault(goto
    "    ArraySearch__aa[index] = value;\n"
    "    goto write;\nwrite:\n    ArraySearch__aa[index] = value;\n")
# MISRA: the unnamed enum made a macro, so that the recorded 2.4 finding is no
# longer made.
array_search_fault(enum-as-macro
    "enum { last_index = 9 };\n"
    "#define last_index 9\n")

# The header's length: the table one position shorter than ARRAY_SEARCH_LENGTH,
# which the module's compile-time check refuses.
array_search_fault(length-mismatch
    "enum { last_index = 9 };\n"
    "enum { last_index = 8 };\n")

# The proof: initialisation skips position 5.
array_search_fault(skipped-position
    "        ArraySearch__aa[i] = i;\n"
    "        if (i != 5) {\n            ArraySearch__aa[i] = i;\n        }\n")
# The proof: initialisation writes k + 1 at position k.
array_search_fault(wrong-initial-value
    "        ArraySearch__aa[i] = i;\n"
    "        ArraySearch__aa[i] = i + 1;\n")
# The proof: get reads the mirror position, which lies inside the table.
array_search_fault(get-reads-other-position
    "    *out = ArraySearch__aa[index];\n"
    "    *out = ArraySearch__aa[last_index - index];\n")
# The proof: the search never reads position 9.
array_search_fault(search-misses-last
    "    for (int32_t i = 0; i <= last_index; ++i) {\n        if (ArraySearch__aa[i] == value) {"
    "    for (int32_t i = 0; i < last_index; ++i) {\n        if (ArraySearch__aa[i] == value) {")
# The proof: add writes the position after index.
array_search_fault(write-past-index
    "    ArraySearch__aa[index] = value;\n"
    "    ArraySearch__aa[index + 1] = value;\n")

# MC/DC: the assertions gain a condition that no test makes false.
array_search_fault(uncovered-condition
    [[ && "index outside the table");]]
    [[ && (index < 100) && "index outside the table");]])

# MC/DC: the index check of add loses the comment that names its decision.
array_search_fault(unnamed-decision
    "    /* MC/DC decision add.index-check: REQ-CHECK-1 REQ-HOOK-1 */\n"
    "")

# Cycles: a busy loop of four turns (16 cycles on the AVR) before the search;
# the empty statement that claims to change the counter keeps the compiler
# from deleting the loop.
array_search_fault(busy-loop
    "    bool found = false;\n"
    "    bool found = false;\n    for (uint8_t spin = 0; spin < 4; ++spin) {\n        __asm__ volatile(\"\" : \"+r\"(spin));\n    }\n")
# Cycles: the search goes on past the first match.
array_search_fault(no-break
    "            found = true;\n            break;\n"
    "            found = true;\n")

# The Arduino build: an unused variable in get, which -Wall warns of.
array_search_fault(unused-variable
    "    *out = ArraySearch__aa[index];\n"
    "    int32_t unused = 0;\n    *out = ArraySearch__aa[index];\n")

# The ABI: the index of get widened to 64 bits, in the header and the source.
array_search_fault(wider-index
    "ArraySearch__get(int32_t index,"
    "ArraySearch__get(int64_t index,")
# The ABI: contains no longer exported, in the header.
array_search_fault(hidden-contains
    "ARRAY_SEARCH_EXPORT void ArraySearch__contains("
    "void ArraySearch__contains(")

# MISRA: the hook build's guard on the index without the parentheses round the
# operands of && (rule 12.1), a finding of that configuration alone.
array_search_fault(guard-precedence
    "    if ((index >= 0) && (index <= last_index))\n#endif\n    {\n        ArraySearch__aa[index] = value;"
    "    if (index >= 0 && index <= last_index)\n#endif\n    {\n        ArraySearch__aa[index] = value;")

# The hook build's proof: the guard of get lets index 10 through, to a read
# past the table.
array_search_fault(get-guard-lets-ten-through
    "    if ((index >= 0) && (index <= last_index))\n#endif\n    {\n        *out = ArraySearch__aa[index];"
    "    if ((index >= 0) && (index <= last_index + 1))\n#endif\n    {\n        *out = ArraySearch__aa[index];")
# The hook build's proof: the guard of add lets index 10 through, to a write
# past the table.
array_search_fault(add-guard-lets-ten-through
    "    if ((index >= 0) && (index <= last_index))\n#endif\n    {\n        ArraySearch__aa[index] = value;"
    "    if ((index >= 0) && (index <= last_index + 1))\n#endif\n    {\n        ArraySearch__aa[index] = value;")

# The hook tests: the guard of add stops before the last position, so that add
# at index 9 writes nothing, and reaches no handler either.
array_search_fault(add-writes-nothing-inside
    "    if ((index >= 0) && (index <= last_index))\n#endif\n    {\n        ArraySearch__aa[index] = value;"
    "    if ((index >= 0) && (index < last_index))\n#endif\n    {\n        ArraySearch__aa[index] = value;")
# The hook tests: add writes the next position too, wrapping round after the
# last, so that reading back the position written alone would not see it.
array_search_fault(add-writes-next-too
    "        ArraySearch__aa[index] = value;\n"
    "        ArraySearch__aa[index] = value;\n        ArraySearch__aa[(index + 1) % (last_index + 1)] = value;\n")
# The hook build's proof: past the guard, get outside the table writes *out,
# and add outside the table writes the first position.
array_search_fault(get-outside-writes-out
    "        *out = ArraySearch__aa[index];\n    }\n"
    "        *out = ArraySearch__aa[index];\n    }\n#if ARRAY_SEARCH_GUARD\n    else {\n        *out = 0;\n    }\n#endif\n")
array_search_fault(add-outside-writes-first
    "        ArraySearch__aa[index] = value;\n    }\n"
    "        ArraySearch__aa[index] = value;\n    }\n#if ARRAY_SEARCH_GUARD\n    else {\n        ArraySearch__aa[0] = value;\n    }\n#endif\n")

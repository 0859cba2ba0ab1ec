# Builds the C example with the compiler CC alone, taking its flags from the
# module's pkg-config file in PREFIX/lib/pkgconfig, and runs it; a shared
# library is found through LD_LIBRARY_PATH. OUTPUT is the program to make.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_logged.cmake)

set(ENV{PKG_CONFIG_PATH} ${PREFIX}/lib/pkgconfig)
run_logged(pkg-config ${PKG_CONFIG} --cflags --libs array_search)
string(STRIP "${log}" pc_flags)
separate_arguments(flags UNIX_COMMAND "${pc_flags}")
run_logged(compile ${CC} -std=c99 -Wall -Wextra -Wpedantic -Werror ${SOURCE} ${flags} -o ${OUTPUT})
set(ENV{LD_LIBRARY_PATH} ${PREFIX}/lib)
run_logged(${OUTPUT} ${OUTPUT})
message(STATUS "built with ${CC} and pkg-config's flags (${pc_flags}), and passed")

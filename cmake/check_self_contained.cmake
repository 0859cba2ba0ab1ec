# Fails unless the object files in OBJECTS (a list) refer to no symbol that
# they do not define themselves. NM is the target's nm.
execute_process(COMMAND ${NM} -u ${OBJECTS}
    OUTPUT_VARIABLE undefined
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed with status ${status}")
endif()
if(NOT undefined STREQUAL "")
    message(FATAL_ERROR "the module refers to symbols outside itself:\n${undefined}")
endif()

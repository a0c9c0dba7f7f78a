# Runs zrhost on sessions of LINES and of twice as many `add` lines with the text
# palette shown, and checks that the output grows linearly: the second half of the
# longer session may print no more than PER_LINE bytes a line (a long table prints
# only the row each line adds), and the whole no more than twice the shorter one.
# Variables: ZRHOST, LINES, PER_LINE; optional: EMULATOR (such as wine).
get_filename_component(folder "${ZRHOST}" DIRECTORY)
if(ZRHOST MATCHES "\\.exe$" AND folder MATCHES "^/")
  set(folder "Z:${folder}")
endif()

function(session_bytes lines result)
  set(script "${CMAKE_CURRENT_BINARY_DIR}/output_growth_${lines}.zrs")
  set(text "show\n")
  foreach(i RANGE 1 ${lines})
    string(APPEND text "add p${i} ${i}\n")
  endforeach()
  file(WRITE ${script} "${text}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ZR_MODULE_PATH= ${EMULATOR} ${ZRHOST}
            --module-path "${folder}" --plugin zrsample.zmx ${script}
    OUTPUT_VARIABLE output
    RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "zrhost exited with ${status} on ${lines} lines")
  endif()
  string(LENGTH "${output}" bytes)
  set(${result} ${bytes} PARENT_SCOPE)
endfunction()

math(EXPR twice "2 * ${LINES}")
session_bytes(${LINES} short)
session_bytes(${twice} long)
math(EXPR per_line "(${long} - ${short}) / ${LINES}")
message(STATUS "${LINES} lines: ${short} bytes; ${twice} lines: ${long} bytes; "
               "${per_line} bytes a line in between")
if(per_line GREATER PER_LINE)
  message(FATAL_ERROR "each further line printed ${per_line} bytes, more than ${PER_LINE}")
endif()
math(EXPR bound "2 * ${short}")
if(long GREATER bound)
  message(FATAL_ERROR "twice the lines printed ${long} bytes, more than twice ${short}")
endif()

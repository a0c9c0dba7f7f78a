# Runs zrhost on a script and compares its whole output with an expected transcript.
# Variables: ZRHOST, SCRIPT, EXPECTED, EXIT_CODE, MODULE_PATH (optional: where
# zrhost looks for modules instead of its own folder) and EMULATOR (optional: the
# program that runs a cross-built zrhost, such as wine). Line ends are compared
# as LF, since a Windows console program writes CRLF.
set(arguments)
if(DEFINED MODULE_PATH)
  list(APPEND arguments --module-path "${MODULE_PATH}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ZR_MODULE_PATH= ${EMULATOR} ${ZRHOST} ${arguments} ${SCRIPT}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
string(REPLACE "\r\n" "\n" output "${output}")
string(REPLACE "\r\n" "\n" errors "${errors}")

if(DEFINED ENV{ZR_UPDATE_TRANSCRIPTS})
  file(WRITE ${EXPECTED} "${output}")
endif()
file(READ ${EXPECTED} expected)
string(REPLACE "\r\n" "\n" expected "${expected}")
if(NOT output STREQUAL expected)
  get_filename_component(name ${EXPECTED} NAME)
  set(actual ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual)
  file(WRITE ${actual} "${output}")
  execute_process(COMMAND diff -u ${EXPECTED} ${actual} OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "the transcript differs from ${EXPECTED}:\n${difference}")
endif()
if(NOT result STREQUAL EXIT_CODE)
  message(FATAL_ERROR "zrhost exited with ${result}, expected ${EXIT_CODE}; stderr:\n${errors}")
endif()
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "zrhost wrote to standard error:\n${errors}")
endif()

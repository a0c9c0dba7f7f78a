# Runs zrhost on a script and compares its whole output with an expected transcript.
# Variables: ZRHOST, SCRIPT, EXPECTED, EXIT_CODE; optional: MODULE_PATH (where zrhost
# looks for modules instead of its own folder), PLUGIN (passed with --plugin), WORKDIR
# (the folder to run in), INPUT (a file given as standard input) and EXPECTED_STDERR (a file that standard error must match;
# without it standard error must stay empty).
set(arguments)
if(DEFINED MODULE_PATH)
  list(APPEND arguments --module-path "${MODULE_PATH}")
endif()
if(DEFINED PLUGIN)
  list(APPEND arguments --plugin "${PLUGIN}")
endif()
if(NOT DEFINED WORKDIR)
  set(WORKDIR ${CMAKE_CURRENT_BINARY_DIR})
endif()
set(input)
if(DEFINED INPUT)
  set(input INPUT_FILE ${INPUT})
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ZR_MODULE_PATH= ${ZRHOST} ${arguments} ${SCRIPT}
  WORKING_DIRECTORY ${WORKDIR}
  ${input}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)

function(compare actual expected_file)
  if(DEFINED ENV{ZR_UPDATE_TRANSCRIPTS})
    file(WRITE ${expected_file} "${actual}")
  endif()
  file(READ ${expected_file} expected)
  if(NOT actual STREQUAL expected)
    get_filename_component(name ${expected_file} NAME)
    set(actual_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual)
    file(WRITE ${actual_file} "${actual}")
    execute_process(COMMAND diff -u ${expected_file} ${actual_file} OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "the output differs from ${expected_file}:\n${difference}")
  endif()
endfunction()

compare("${output}" ${EXPECTED})
if(DEFINED EXPECTED_STDERR)
  compare("${errors}" ${EXPECTED_STDERR})
elseif(NOT errors STREQUAL "")
  message(FATAL_ERROR "zrhost wrote to standard error:\n${errors}")
endif()
if(NOT result STREQUAL EXIT_CODE)
  message(FATAL_ERROR "zrhost exited with ${result}, expected ${EXIT_CODE}; stderr:\n${errors}")
endif()

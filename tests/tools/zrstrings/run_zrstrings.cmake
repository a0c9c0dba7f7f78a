# Runs zrstrings on a string source in this folder and checks what it answers.
# Variables: ZRSTRINGS, MODE (--table or --rc), SOURCE (a file name in this
# folder, which the tool is given as it stands), OUTPUT, EXIT_CODE; EXPECTED
# (the file OUTPUT must equal) or EXPECTED_STDERR (the file standard error must
# equal, and then no OUTPUT may be written); EMULATOR (the program that runs a
# cross-built zrstrings, such as wine). Line ends compare as LF, since a Windows
# console program writes CRLF.
get_filename_component(folder ${CMAKE_SCRIPT_MODE_FILE} DIRECTORY)
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${EMULATOR} ${ZRSTRINGS} ${MODE} ${SOURCE} ${OUTPUT}
  WORKING_DIRECTORY ${folder}
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
string(REPLACE "\r\n" "\n" errors "${errors}")
if(NOT result STREQUAL EXIT_CODE)
  message(FATAL_ERROR "zrstrings exited with ${result}, expected ${EXIT_CODE}; stderr:\n${errors}")
endif()

function(expect_file actual expected_file what)
  file(READ ${folder}/${expected_file} expected)
  string(REPLACE "\r\n" "\n" expected "${expected}")
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what} differs from ${expected_file}:\n${actual}")
  endif()
endfunction()

if(DEFINED EXPECTED_STDERR)
  expect_file("${errors}" ${EXPECTED_STDERR} "standard error")
  if(EXISTS ${OUTPUT})
    message(FATAL_ERROR "zrstrings wrote ${OUTPUT} although it refused the source")
  endif()
else()
  if(NOT errors STREQUAL "")
    message(FATAL_ERROR "zrstrings wrote to standard error:\n${errors}")
  endif()
  file(READ ${OUTPUT} output)
  expect_file("${output}" ${EXPECTED} "the output")
endif()

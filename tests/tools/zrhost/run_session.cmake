# Runs zrhost on a script and compares its whole output with an expected transcript.
# Variables: ZRHOST, SCRIPT, EXPECTED, EXIT_CODE; optional: OPTIONS (more arguments,
# separated by '|'), MODULE_PATH (where zrhost
# looks for modules instead of its own folder; a list separated by '|', given to
# zrhost with the system's separator), PLUGIN (passed with --plugin), WORKDIR (the
# folder to run in), SCRATCH (a folder made anew and empty to run in, for sessions
# that write files), INPUT (a file given as standard input), EXPECTED_STDERR (a file
# that standard error must match; without it standard error must stay empty),
# OPTIONS (more options for zrhost, separated by '|') and EMULATOR (the program
# that runs a cross-built zrhost, such as wine). Line ends
# are compared as LF, since a Windows console program writes CRLF. "<ESC>" in SCRIPT,
# PLUGIN and OPTIONS stands for the escape character, which a test's command cannot carry.
string(ASCII 27 escape)
foreach(variable SCRIPT PLUGIN OPTIONS)
  if(DEFINED ${variable})
    string(REPLACE "<ESC>" "${escape}" ${variable} "${${variable}}")
  endif()
endforeach()

# zrhost's default is its own folder (and an installed module folder, which a
# build tree lacks); naming it keeps the one call below.
if(NOT DEFINED MODULE_PATH)
  get_filename_component(MODULE_PATH "${ZRHOST}" DIRECTORY)
endif()
string(REPLACE "|" ";" folders "${MODULE_PATH}")
set(path_list)
foreach(folder IN LISTS folders)
  if(ZRHOST MATCHES "\\.exe$")
    # Wine names the Unix root Z:, and a Windows list separates folders by ';'.
    if(folder MATCHES "^/")
      set(folder "Z:${folder}")
    endif()
    string(APPEND path_list "${folder};")
  else()
    string(APPEND path_list "${folder}:")
  endif()
endforeach()
string(REGEX REPLACE "[;:]$" "" path_list "${path_list}")

set(arguments)
if(DEFINED OPTIONS)
  string(REPLACE "|" ";" arguments "${OPTIONS}")
endif()
if(DEFINED PLUGIN)
  list(APPEND arguments --plugin "${PLUGIN}")
endif()
if(DEFINED OPTIONS)
  string(REPLACE "|" ";" options "${OPTIONS}")
  list(APPEND arguments ${options})
endif()
if(DEFINED SCRATCH)
  file(REMOVE_RECURSE ${SCRATCH})
  file(MAKE_DIRECTORY ${SCRATCH})
  set(WORKDIR ${SCRATCH})
elseif(NOT DEFINED WORKDIR)
  set(WORKDIR ${CMAKE_CURRENT_BINARY_DIR})
endif()
set(input)
if(DEFINED INPUT)
  set(input INPUT_FILE ${INPUT})
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ZR_MODULE_PATH= ${EMULATOR} ${ZRHOST}
          --module-path "${path_list}" ${arguments} ${SCRIPT}
  WORKING_DIRECTORY ${WORKDIR}
  ${input}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
string(REPLACE "\r\n" "\n" output "${output}")
string(REPLACE "\r\n" "\n" errors "${errors}")

function(compare actual expected_file)
  if(DEFINED ENV{ZR_UPDATE_TRANSCRIPTS})
    file(WRITE ${expected_file} "${actual}")
  endif()
  file(READ ${expected_file} expected)
  string(REPLACE "\r\n" "\n" expected "${expected}")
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

# Runs the sweep with a temporary folder of its own, then checks that no child
# left a folder of its own there. SWEEP: the program; SECONDS: its time bound;
# FOLDER: the temporary folder; SCENARIO: only this one (optional); END_EARLY:
# the children end before they clean up (optional).
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
set(ENV{TMPDIR} ${FOLDER})
if(END_EARLY)
  set(ENV{ZRFAULT_END_EARLY} 1)
endif()
execute_process(COMMAND ${SWEEP} ${SECONDS} ${SCENARIO} RESULT_VARIABLE faults)
file(GLOB left LIST_DIRECTORIES true ${FOLDER}/zrfault-*)
if(left)
  message(FATAL_ERROR "the sweep left folders behind: ${left}")
endif()
if(NOT faults EQUAL 0)
  message(FATAL_ERROR "the sweep found faults (exit status ${faults})")
endif()

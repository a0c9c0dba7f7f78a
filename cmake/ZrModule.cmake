# ZrModule.cmake - runtime-extension modules of the host.
#
# zr_add_module(<target> [OUTPUT_NAME <name>] [FOLDER <sub-folder>]
#               [INSTALL] SOURCES <source>...)
#
# A module file carries the host's module suffix ".zmx" on every system, so
# sessions name the same files everywhere. It is built with hidden visibility,
# so that it exports its entry point only, into the build's module folder (or
# a FOLDER below it). With INSTALL it is installed into the package's module
# folder (and FOLDER below it) and finds the libraries relative to itself.
function(zr_add_module target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "INSTALL" "OUTPUT_NAME;FOLDER;OUTPUT_DIRECTORY" "SOURCES")
  add_library(${target} MODULE ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ZrParameter::zrparameter)
  if(NOT arg_OUTPUT_NAME)
    set(arg_OUTPUT_NAME ${target})
  endif()
  if(NOT arg_OUTPUT_DIRECTORY)
    set(arg_OUTPUT_DIRECTORY ${ZR_OUTPUT_DIR})
  endif()
  set(install_folder ${ZR_INSTALL_MODULEDIR})
  if(arg_FOLDER)
    string(APPEND arg_OUTPUT_DIRECTORY /${arg_FOLDER})
    string(APPEND install_folder /${arg_FOLDER})
  endif()
  set_target_properties(${target} PROPERTIES
    PREFIX "" OUTPUT_NAME ${arg_OUTPUT_NAME} SUFFIX ".zmx"
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${arg_OUTPUT_DIRECTORY})
  if(arg_INSTALL)
    file(RELATIVE_PATH to_lib /prefix/${install_folder} /prefix/${CMAKE_INSTALL_LIBDIR})
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_lib}")
    install(TARGETS ${target} LIBRARY DESTINATION ${install_folder})
  endif()
endfunction()

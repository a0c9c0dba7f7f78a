# ZrResourceModule.cmake - resource modules of localised strings from one UTF-8 source.
#
# zr_add_resource_module(<target> SOURCE <strings.txt> OUTPUT_DIRECTORY <dir>
#                        OUTPUT_NAME <file name>)
#
# The build tool zrstrings (tools/zrstrings) reads the source with the built-in
# host's reader and stops the build at a malformed line, naming the file and
# the line. On Windows it writes a STRINGTABLE script, which the resource
# compiler builds into a DLL without code or entry point. Elsewhere the module
# is the checked string table itself, under the module's file name, which the
# built-in host reads.
function(zr_add_resource_module target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE;OUTPUT_DIRECTORY;OUTPUT_NAME" "")
  if(WIN32)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    add_custom_command(OUTPUT ${rc}
      COMMAND zrstrings --rc ${arg_SOURCE} ${rc}
      DEPENDS ${arg_SOURCE} zrstrings
      COMMENT "Writing the string table of ${arg_OUTPUT_NAME}")
    add_library(${target} MODULE ${rc})
    get_filename_component(stem ${arg_OUTPUT_NAME} NAME_WLE)
    get_filename_component(suffix ${arg_OUTPUT_NAME} LAST_EXT)
    set_target_properties(${target} PROPERTIES
      PREFIX "" OUTPUT_NAME ${stem} SUFFIX ${suffix}
      LIBRARY_OUTPUT_DIRECTORY ${arg_OUTPUT_DIRECTORY}
      LINKER_LANGUAGE CXX)
    if(MSVC)
      target_link_options(${target} PRIVATE /NOENTRY)
    else()
      # No run-time library and entry address 0: a DLL of resources only.
      target_link_options(${target} PRIVATE -nostdlib -Wl,-e,0)
    endif()
  else()
    set(module ${arg_OUTPUT_DIRECTORY}/${arg_OUTPUT_NAME})
    add_custom_command(OUTPUT ${module}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${arg_OUTPUT_DIRECTORY}
      COMMAND zrstrings --table ${arg_SOURCE} ${module}
      DEPENDS ${arg_SOURCE} zrstrings
      COMMENT "Checking the string table of ${arg_OUTPUT_NAME}")
    add_custom_target(${target} ALL DEPENDS ${module})
    set_target_properties(${target} PROPERTIES ZR_RESOURCE_FILE ${module})
  endif()
endfunction()

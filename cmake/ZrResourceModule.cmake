# ZrResourceModule.cmake - resource modules of localised strings from one UTF-8 source.
#
# zr_add_resource_module(<target> SOURCE <strings.txt> OUTPUT_DIRECTORY <dir>
#                        OUTPUT_NAME <file name>)
#
# On Windows the module is a resource-only DLL: the source becomes a STRINGTABLE
# script at build time (ZrResourceRc.cmake), which the resource compiler builds
# into a DLL without code or entry point. Elsewhere the module is the string
# table itself, copied under the module's file name, which the built-in host reads.
set(ZR_RESOURCE_RC_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ZrResourceRc.cmake)

function(zr_add_resource_module target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE;OUTPUT_DIRECTORY;OUTPUT_NAME" "")
  if(WIN32)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    add_custom_command(OUTPUT ${rc}
      COMMAND ${CMAKE_COMMAND} -DSOURCE=${arg_SOURCE} -DOUTPUT=${rc} -P ${ZR_RESOURCE_RC_SCRIPT}
      DEPENDS ${arg_SOURCE} ${ZR_RESOURCE_RC_SCRIPT}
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
      COMMAND ${CMAKE_COMMAND} -E copy ${arg_SOURCE} ${module}
      DEPENDS ${arg_SOURCE})
    add_custom_target(${target} ALL DEPENDS ${module})
    set_target_properties(${target} PROPERTIES ZR_RESOURCE_FILE ${module})
  endif()
endfunction()

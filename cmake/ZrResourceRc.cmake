# ZrResourceRc.cmake - writes a Windows STRINGTABLE script from a string source.
#
# cmake -DSOURCE=<strings.txt> -DOUTPUT=<strings.rc> -P ZrResourceRc.cmake
#
# The source is the UTF-8 string table read by the built-in host elsewhere
# (format in src/host/ZrStringTable.h); this reads it by the same rules, so
# that both platforms show the same texts: comments, blank lines, lines without
# a tab, malformed ids, ids above 65535 and empty texts are skipped; a later
# line for an id replaces an earlier one; \n, \t and \\ are escapes, any other
# backslash is kept. The source must be well-formed UTF-8: the resource
# compiler silently drops a string that is not.
file(READ "${SOURCE}" content)

# CMake lists split at ';' and do not split inside brackets: hide all three.
string(REPLACE ";" "@ZR_SEMICOLON@" content "${content}")
string(REPLACE "[" "@ZR_OPEN@" content "${content}")
string(REPLACE "]" "@ZR_CLOSE@" content "${content}")
string(REPLACE "\n" ";" lines "${content}")

set(ids)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "\r$" "" line "${line}")
  if(line MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  string(FIND "${line}" "\t" tab)
  if(tab LESS 0)
    continue()
  endif()
  string(SUBSTRING "${line}" 0 ${tab} id)
  math(EXPR start "${tab} + 1")
  string(SUBSTRING "${line}" ${start} -1 text)
  if(NOT id MATCHES "^[0-9]+$" OR text STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "^0+([0-9])" "\\1" id "${id}")
  string(LENGTH "${id}" digits)
  if(digits GREATER 5 OR id GREATER 65535)
    continue()
  endif()
  list(APPEND ids ${id})
  set(text_${id} "${text}")
endforeach()
list(REMOVE_DUPLICATES ids)
list(SORT ids COMPARE NATURAL)

set(rc "// Generated from ${SOURCE}; do not edit.\n#pragma code_page(65001)\n\nSTRINGTABLE\nBEGIN\n")
foreach(id IN LISTS ids)
  set(text "${text_${id}}")
  # Table escapes to resource-script escapes: \n and \t stay, \\ stays a
  # backslash, a lone backslash is doubled, and a quote is doubled.
  string(REPLACE "\\\\" "@ZR_BACKSLASH@" text "${text}")
  string(REPLACE "\\n" "@ZR_NEWLINE@" text "${text}")
  string(REPLACE "\\t" "@ZR_TAB@" text "${text}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "@ZR_NEWLINE@" "\\n" text "${text}")
  string(REPLACE "@ZR_TAB@" "\\t" text "${text}")
  string(REPLACE "@ZR_BACKSLASH@" "\\\\" text "${text}")
  string(REPLACE "\"" "\"\"" text "${text}")
  string(APPEND rc "  ${id}, \"${text}\"\n")
endforeach()
string(APPEND rc "END\n")

string(REPLACE "@ZR_SEMICOLON@" ";" rc "${rc}")
string(REPLACE "@ZR_OPEN@" "[" rc "${rc}")
string(REPLACE "@ZR_CLOSE@" "]" rc "${rc}")
file(WRITE "${OUTPUT}.tmp" "${rc}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")

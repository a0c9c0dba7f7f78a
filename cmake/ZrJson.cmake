# The JSON library (Debian: nlohmann-json3-dev), header-only and used privately:
# only the framework's file reader and writer include it, so neither the public
# headers nor the package files name it. A cross build finds the header on the
# build machine and takes a copy of it, as the target's own include folders
# would bring the build machine's system headers in.
find_path(ZR_JSON_INCLUDE_DIR nlohmann/json.hpp NO_CMAKE_FIND_ROOT_PATH)
if(NOT ZR_JSON_INCLUDE_DIR)
  message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev "
                      "(scripts/install-deps.sh)")
endif()
if(CMAKE_CROSSCOMPILING)
  set(ZR_JSON_COPY ${PROJECT_BINARY_DIR}/json-include)
  file(COPY ${ZR_JSON_INCLUDE_DIR}/nlohmann DESTINATION ${ZR_JSON_COPY})
  set(ZR_JSON_INCLUDE_DIR ${ZR_JSON_COPY})
endif()
add_library(zrjson INTERFACE)
target_include_directories(zrjson SYSTEM INTERFACE $<BUILD_INTERFACE:${ZR_JSON_INCLUDE_DIR}>)

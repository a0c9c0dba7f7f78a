# Cross build for 64-bit Windows with MinGW-w64 (Debian: g++-mingw-w64-x86-64-posix).
#
# The posix-thread compilers are used because the standard library's threads
# and call_once need them. The MinGW runtime is linked statically, so the
# programs and DLLs run (under Windows or Wine) without its DLLs beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZR_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZR_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZR_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZR_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZR_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -static links libgcc, libstdc++ and winpthread into each program and DLL
# (-static-libgcc -static-libstdc++ alone would still need libwinpthread-1.dll);
# the system DLLs stay dynamic, as they have only import libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# Programs built here run under Wine when ctest or a custom command starts them.
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(ZR_WINE NAMES wine wine64)
  if(ZR_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ZR_WINE})
  endif()
endif()

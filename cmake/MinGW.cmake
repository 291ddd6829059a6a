# Cross-building for Windows with Debian's MinGW-w64, for the architecture the including
# toolchain file names in FACTORIAL_MINGW_ARCH (i686 or x86_64). The posix-threads compilers,
# since std::thread and std::mutex need them; everything linked statically, so that the exe
# needs no DLL beyond Windows' own. Tests run under Wine, in a prefix of the build's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${FACTORIAL_MINGW_ARCH})
set(triple ${FACTORIAL_MINGW_ARCH}-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# 32-bit MinGW unwinds with DWARF-2 tables, which lose an exception thrown in the cold part of
# a function split in two (seen at -O3, and at -O2 with -fipa-cp-clone): terminate instead of
# the catch. Functions stay whole there.
if(FACTORIAL_MINGW_ARCH STREQUAL "i686")
  set(CMAKE_CXX_FLAGS_INIT "-fno-reorder-blocks-and-partition")
  set(CMAKE_C_FLAGS_INIT "-fno-reorder-blocks-and-partition")
endif()

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run;${CMAKE_BINARY_DIR}/wine")
unset(triple)

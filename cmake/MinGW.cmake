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

# Hardened as a release build of Windows' own compiler is: stack protection and the checked
# string and memory functions (libssp, linked statically; its canary comes from ADVAPI32),
# ASLR, DEP and terminal-server aware. binutils 2.40 has no option for control-flow guard or
# CET. The paths of the checkout and of the build folder stay out of what is compiled, so that
# the same sources give the same program wherever they are.
set(flags "-fstack-protector-strong -D_FORTIFY_SOURCE=2")
string(APPEND flags " -ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
set(link "-static -static-libgcc -static-libstdc++ -Wl,--dynamicbase -Wl,--nxcompat -Wl,--tsaware")
if(FACTORIAL_MINGW_ARCH STREQUAL "i686")
  # 32-bit MinGW unwinds with DWARF-2 tables, which lose an exception thrown in the cold part
  # of a function split in two (seen at -O3, and at -O2 with -fipa-cp-clone): terminate instead
  # of the catch. Functions stay whole there.
  string(APPEND flags " -fno-reorder-blocks-and-partition")
  # 64-bit Windows gives a large-address-aware 32-bit program 4 GB instead of 2.
  string(APPEND link " -Wl,--large-address-aware")
else()
  string(APPEND link " -Wl,--high-entropy-va")
endif()
set(CMAKE_CXX_FLAGS_INIT "${flags}")
set(CMAKE_C_FLAGS_INIT "${flags}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${link}")

# The linker stamps the exe with SOURCE_DATE_EPOCH: the value it was configured with is part
# of the link command, so that another one links the exe again.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=$ENV{SOURCE_DATE_EPOCH})
  set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_CXX_LINKER_LAUNCHER})
endif()

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run;${CMAKE_BINARY_DIR}/wine")
unset(triple)
unset(flags)
unset(link)

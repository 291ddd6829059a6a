# The library and the program on the Win32 API (Windows), with the resources windres compiles.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)
add_subdirectory(components)
add_subdirectory(ui)

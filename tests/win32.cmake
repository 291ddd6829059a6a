# The library's and the program's tests on the Win32 API, run under Wine.
add_subdirectory(components/win32)
add_subdirectory(ui/win32)
add_subdirectory(e2e/windows)

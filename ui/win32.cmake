# factorial.exe, a GUI program that needs no DLL but Windows' own.
add_executable(factorial main.cpp)
target_link_libraries(factorial PRIVATE unit1)
factorial_windows_program(factorial ICONS icons/16x16.png icons/32x32.png icons/48x48.png icons/256x256.png)

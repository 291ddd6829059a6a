# The library's and the program's tests on Qt. Only the tests drive widgets through Qt's Test
# module; the program does not need it.
find_package(Qt6 ${FACTORIAL_QT_VERSION} REQUIRED COMPONENTS Test)
add_subdirectory(components)
add_subdirectory(ui)

# The library, the program and its Debian package on Qt Widgets (Linux).
find_package(Qt6 ${FACTORIAL_QT_VERSION} REQUIRED COMPONENTS Widgets)
add_subdirectory(components)
add_subdirectory(ui)
add_subdirectory(packaging)

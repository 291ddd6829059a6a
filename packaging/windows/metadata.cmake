# Prints what the Windows packages say of the program, one KEY=VALUE a line, from where the
# Debian package takes it: the version from the top-level project(), the publisher from the
# package's contact, the names from the desktop entry.
# Usage: cmake -P packaging/windows/metadata.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(top "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)

function(match file regex out)
  file(STRINGS "${top}/${file}" lines REGEX "${regex}" LIMIT_COUNT 1 ENCODING UTF-8)
  if(NOT lines MATCHES "${regex}")
    message(FATAL_ERROR "${file}: no line matches ${regex}")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

match(CMakeLists.txt "^project\\(factorial VERSION ([0-9.]+)[ )]" version)
match(packaging/CPack.cmake "^set\\(CPACK_PACKAGE_CONTACT \"([^<\"]*[^ <\"]) *<" publisher)
file(GLOB entry RELATIVE "${top}" "${top}/ui/*.desktop")
match("${entry}" "^Name\\[ru\\]=(.+)$" name)
match("${entry}" "^Comment\\[ru\\]=(.+)$" comment)
match("${entry}" "^Comment=(.+)$" summary)
match("${entry}" "^Name=(.+)$" name_en)
foreach(key IN ITEMS version publisher name name_en comment summary)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${key}=${${key}}")
endforeach()

# What the Windows program and its packages say of it, from where the Debian package takes
# it: the version from the top-level project(), the publisher from the package's contact, the
# names from the desktop entry, the copyright from the licence.
# Run as a script it prints one KEY=VALUE a line:  cmake -P packaging/windows/metadata.cmake
# Included, it sets FACTORIAL_METADATA_KEYS and FACTORIAL_METADATA_<KEY> for each key.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()
get_filename_component(metadata_top "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)

function(factorial_metadata_match file regex out)
  file(STRINGS "${metadata_top}/${file}" lines REGEX "${regex}" LIMIT_COUNT 1 ENCODING UTF-8)
  if(NOT lines MATCHES "${regex}")
    message(FATAL_ERROR "${file}: no line matches ${regex}")
  endif()
  set(FACTORIAL_METADATA_${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

factorial_metadata_match(CMakeLists.txt "^project\\(factorial VERSION ([0-9.]+)[ )]" version)
factorial_metadata_match(packaging/CPack.cmake "^set\\(CPACK_PACKAGE_CONTACT \"([^<\"]*[^ <\"]) *<" publisher)
factorial_metadata_match(LICENSE "^Copyright \\(c\\) (.+)$" copyright)
# As Windows writes a copyright.
set(FACTORIAL_METADATA_copyright "Copyright © ${FACTORIAL_METADATA_copyright}")
file(GLOB entry RELATIVE "${metadata_top}" "${metadata_top}/ui/*.desktop")
factorial_metadata_match("${entry}" "^Name\\[ru\\]=(.+)$" name)
factorial_metadata_match("${entry}" "^Name=(.+)$" name_en)
factorial_metadata_match("${entry}" "^GenericName\\[ru\\]=(.+)$" generic)
factorial_metadata_match("${entry}" "^GenericName=(.+)$" generic_en)
factorial_metadata_match("${entry}" "^Comment\\[ru\\]=(.+)$" comment)
factorial_metadata_match("${entry}" "^Comment=(.+)$" summary)
set(FACTORIAL_METADATA_KEYS version publisher copyright name name_en generic generic_en comment summary)
unset(entry)
unset(metadata_top)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  foreach(key IN LISTS FACTORIAL_METADATA_KEYS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${key}=${FACTORIAL_METADATA_${key}}")
  endforeach()
endif()

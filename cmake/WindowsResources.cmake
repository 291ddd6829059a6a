# The Windows program's resources, compiled by windres: files put in as RCDATA by name, the
# icon MAINICON and the application manifest.
enable_language(RC)
find_program(FACTORIAL_ICOTOOL icotool REQUIRED)
# The names and version the packages carry, for the programs' version information.
include("${CMAKE_CURRENT_LIST_DIR}/../packaging/windows/metadata.cmake")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/packaging/CPack.cmake" "${PROJECT_SOURCE_DIR}/LICENSE" "${PROJECT_SOURCE_DIR}/ui/${FACTORIAL_APP_ID}.desktop")

# FILE (a file of the tree or one the build makes in this folder) as the RCDATA resource NAME,
# which FindResourceW(nullptr, L"NAME", RT_RCDATA) finds, in TARGET or, for a library, in each
# program that links it: a resource is an object nothing refers to, which a static library
# would leave out of the program.
function(factorial_embed_resource target name file)
  get_filename_component(file "${file}" ABSOLUTE)
  set(script "${CMAKE_CURRENT_BINARY_DIR}/resources/${target}/${name}.rc")
  file(CONFIGURE OUTPUT "${script}" CONTENT "${name} RCDATA \"${file}\"\n" @ONLY)
  # windres reports no dependencies: the resource is compiled again when its file changes.
  set_source_files_properties("${script}" PROPERTIES OBJECT_DEPENDS "${file}")
  add_library(${target}_resource_${name} OBJECT "${script}" "${file}")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_resource_${name}>)
  else()
    target_sources(${target} INTERFACE $<TARGET_OBJECTS:${target}_resource_${name}>)
  endif()
endfunction()

# The VERSIONINFO resource of the program FILE_NAME: what Explorer's Details and Task Manager
# show, in Russian and in English (the Translation names both blocks, Unicode strings), in the
# resource script OUT.
function(factorial_version_info file_name out)
  set(m FACTORIAL_METADATA)
  string(REPLACE "." ";" numbers "${${m}_version}.0.0.0")
  list(SUBLIST numbers 0 4 numbers)
  list(JOIN numbers "," numbers)
  set(blocks)
  # Russian (0419) from the names in Russian, English (0409) from those in English.
  foreach(suffix IN ITEMS "" "_en")
    if(suffix)
      set(id 0409)
    else()
      set(id 0419)
    endif()
    set(values
      CompanyName "${${m}_publisher}"
      FileDescription "${${m}_generic${suffix}}"
      FileVersion "${${m}_version}"
      InternalName "${file_name}"
      LegalCopyright "${${m}_copyright}"
      OriginalFilename "${file_name}"
      ProductName "${${m}_name}"
      ProductVersion "${${m}_version}")
    string(APPEND blocks "    BLOCK \"${id}04b0\"\n    BEGIN\n")
    while(values)
      list(POP_FRONT values key value)
      string(REPLACE "\"" "\"\"" value "${value}")
      string(APPEND blocks "      VALUE \"${key}\", \"${value}\"\n")
    endwhile()
    string(APPEND blocks "    END\n")
  endforeach()
  file(CONFIGURE OUTPUT "${out}" CONTENT [[
#pragma code_page(65001)
1 VERSIONINFO
FILEVERSION @numbers@
PRODUCTVERSION @numbers@
FILEFLAGSMASK 0x3f
FILEFLAGS 0
FILEOS 0x40004
FILETYPE 1
FILESUBTYPE 0
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
@blocks@  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x0419, 1200, 0x0409, 1200
  END
END
]] @ONLY)
endfunction()

# Makes TARGET a Windows GUI program: no console, the icon MAINICON made from the PNG images
# ICONS (one size each, 256 px stored as PNG, the smaller ones as bitmaps, as Windows prefers),
# the application manifest (common controls 6, per-monitor DPI awareness, UTF-8 as the
# process's code page) and the version information.
function(factorial_windows_program target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "ICONS")
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/resources")
  set(icon "${folder}/${target}.ico")
  set(bitmaps)
  set(pngs)
  foreach(image IN LISTS ARG_ICONS)
    get_filename_component(image "${image}" ABSOLUTE)
    if(image MATCHES "256x256")
      list(APPEND pngs --raw=${image})
    else()
      list(APPEND bitmaps ${image})
    endif()
  endforeach()
  add_custom_command(
    OUTPUT "${icon}"
    COMMAND ${FACTORIAL_ICOTOOL} --create --output=${icon} ${bitmaps} ${pngs}
    DEPENDS ${ARG_ICONS}
    COMMENT "Making the icon ${target}.ico"
    VERBATIM)
  set(manifest "${folder}/${target}.manifest")
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/application.manifest.in" "${manifest}" @ONLY)
  set(script "${folder}/${target}.rc")
  file(CONFIGURE OUTPUT "${script}" CONTENT [[
MAINICON ICON "@icon@"
1 24 "@manifest@"
]] @ONLY)
  set_source_files_properties("${script}" PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")
  factorial_version_info(${target}${CMAKE_EXECUTABLE_SUFFIX} "${folder}/${target}-version.rc")
  target_sources(${target} PRIVATE "${script}" "${icon}" "${folder}/${target}-version.rc")
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()

# The Windows program's resources, compiled by windres: files put in as RCDATA by name, the
# icon MAINICON and the application manifest.
enable_language(RC)
find_program(FACTORIAL_ICOTOOL icotool REQUIRED)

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

# Makes TARGET a Windows GUI program: no console, the icon MAINICON made from the PNG images
# ICONS (one size each, 256 px stored as PNG, the smaller ones as bitmaps, as Windows prefers),
# and the application manifest: common controls 6, per-monitor DPI awareness, UTF-8 as the
# process's code page.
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
  target_sources(${target} PRIVATE "${script}" "${icon}")
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()

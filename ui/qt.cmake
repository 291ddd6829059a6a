# The program on Qt, and where it installs on a Linux desktop.
qt_add_executable(factorial main.cpp)
target_link_libraries(factorial PRIVATE unit1)
factorial_embed_resource(factorial MAINICON icons/256x256.png)

include(GNUInstallDirs)
install(TARGETS factorial RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install leaves out the compilers' .comment too, as Debian's own packages do.
if(CMAKE_OBJCOPY)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:factorial>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
endif()
install(FILES ${FACTORIAL_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The sizes are those scripts/make-icon draws, each under the name of the desktop entry.
set(hicolor "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
file(GLOB icons CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/icons/*x*.png")
foreach(icon IN LISTS icons)
  get_filename_component(size "${icon}" NAME_WE)
  install(FILES "${icon}" DESTINATION "${hicolor}/${size}/apps" RENAME ${FACTORIAL_APP_ID}.png)
endforeach()
install(FILES icons/scalable.svg DESTINATION "${hicolor}/scalable/apps" RENAME ${FACTORIAL_APP_ID}.svg)

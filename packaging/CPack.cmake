# The binary Debian package, factorial_<version>_<arch>.deb, from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME factorial)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Seed 6ff1bad4 maintainers <maintainers@users.noreply.c-seed-6ff1bad4.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "window that tabulates exact factorials")
set(CPACK_PACKAGE_DESCRIPTION_FILE "${CMAKE_CURRENT_LIST_DIR}/description")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${FACTORIAL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links come from dpkg-shlibdeps; these it loads or reads at run
# time: Qt's Russian texts, Liberation Sans for MS Sans Serif, and Qt's Wayland plugin, which
# Qt picks in a Wayland session and which no Qt package pulls in (the X11 one is part of
# libqt6gui6).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package is built on the release it is for: Debian 13 ships Liberation 2 as
# fonts-liberation, which on Debian 12 is still version 1.
cmake_host_system_information(RESULT release QUERY DISTRIB_ID DISTRIB_VERSION_ID)
if(release STREQUAL "debian;12")
  set(liberation fonts-liberation2)
else()
  set(liberation fonts-liberation)
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, ${liberation}, qt6-wayland")

include(CPack)

# Install rules and the Debian package. `cmake --install build --prefix P`
# puts the program in P/bin, the browser module in a folder of its own under
# P/lib, and under P/share the desktop entry (which registers the velkin URL
# scheme) and the icon; the pictures and pages are compiled into the program.
# `cpack -G DEB` in the build folder packs the same tree, for /usr, into a .deb.
include(GNUInstallDirs)

set(VELKIN_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/velkin)
# The program finds the module relative to its own folder, wherever the tree
# is installed.
file(RELATIVE_PATH module_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/velkin)
target_compile_definitions(velkin_app PRIVATE VELKIN_INSTALLED_MODULE_DIR="${module_from_program}")

install(TARGETS velkin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS velkin_browser_module LIBRARY DESTINATION ${VELKIN_MODULE_INSTALL_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/images/app_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME velkin.svg)
# The desktop entry is written at install time, when the prefix is known: it
# starts the installed program by its full path, whether or not that is on
# the PATH.
install(CODE "
  set(VELKIN_DESKTOP_ENTRY \"${CMAKE_SOURCE_DIR}/resources/velkin.desktop\")
  set(VELKIN_STAGING_DIR \"${CMAKE_BINARY_DIR}/install\")
  set(VELKIN_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velkin\")
  set(VELKIN_APPLICATIONS_DIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/VelkinDesktopEntry.cmake\")
")

set(CPACK_PACKAGE_NAME velkin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Password manager: logins, cards and notes behind a master password")
set(CPACK_PACKAGE_CONTACT "Velkin developers <velkin@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libpq is opened at the first connection to the record service, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libpq5")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, xdg-utils")
# postinst and postrm update the desktop database, which maps the velkin
# scheme to the entry.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/postinst ${CMAKE_CURRENT_LIST_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# What `cmake --install` puts where, and the Debian package made from it:
#   bin/                      the game, rallymoor-save, rallymoor-sim
#   share/applications/       the launcher
#   share/icons/hicolor/      the icon at the theme's sizes
#   share/rallymoor/help/     the help page (the game finds it from bin/../share)
include(GNUInstallDirs)

foreach(program rallymoor rallymoor-save rallymoor-sim)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

if(TARGET rallymoor)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/rallymoor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${CMAKE_SOURCE_DIR}/docs/help/index.html DESTINATION ${CMAKE_INSTALL_DATADIR}/rallymoor/help)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rallymoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Rallymoor team")
set(CPACK_PACKAGE_CONTACT "Rallymoor team <rallymoor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tennis team management game (Japanese)")
set(CPACK_PACKAGE_INSTALL_DIRECTORY rallymoor)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The texts are Japanese: without a CJK face they show as boxes. Qt finds
# its display (xcb, wayland) through the platform plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

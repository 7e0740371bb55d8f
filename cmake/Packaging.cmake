# Desktop installation and the Debian package: `cmake --install build --prefix /usr` or
# `cd build && cpack -G DEB`. The program goes to bin/, the assets to share/dyehouse/assets (where the
# installed program looks for them), with a launcher entry, the icon, the licence and the notices.
include(GNUInstallDirs)
install(TARGETS dyehouse RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dyehouse/assets)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/dyehouse.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/dyehouse.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/THIRD_PARTY_NOTICES.md ${CMAKE_SOURCE_DIR}/CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME dyehouse)
set(CPACK_PACKAGE_VENDOR "The Dyehouse developers")
set(CPACK_PACKAGE_CONTACT "The Dyehouse developers <dyehouse@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual game about a shirt-dyeing workshop")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps works out the shared libraries' packages from the program itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri")
include(CPack)

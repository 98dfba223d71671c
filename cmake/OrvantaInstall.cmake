# `cmake --install` lays the game out as a relocatable folder: the executable finds its assets at
# ../share/orvanta/assets, wherever the prefix ends up. The generated sounds and pictures join the shipped
# content there, so nothing is read from the build or source tree. CPack turns the same layout into a
# Debian package (cpack -G DEB).
include(GNUInstallDirs)

set(ORVANTA_INSTALL_ASSETS ${CMAKE_INSTALL_DATADIR}/orvanta/assets)
install(TARGETS orvanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${ORVANTA_INSTALL_ASSETS})
install(DIRECTORY ${ORVANTA_GENERATED_ASSETS_DIR}/sounds ${ORVANTA_GENERATED_ASSETS_DIR}/icons
        DESTINATION ${ORVANTA_INSTALL_ASSETS})
install(FILES ${PROJECT_SOURCE_DIR}/app/orvanta/orvanta.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORVANTA_GENERATED_ASSETS_DIR}/icons/app/orvanta.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VENDOR "Orvanta")
set(CPACK_PACKAGE_CONTACT "Orvanta <orvanta@orvanta.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pick berries, cook treats, grow a garden: a casual game")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY orvanta)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the executable links, as dpkg-shlibdeps finds them, and the font and GL drivers it loads.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libegl-mesa0, libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
include(CPack)

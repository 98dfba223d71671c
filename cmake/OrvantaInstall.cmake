set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pick berries, cook treats, grow a garden: a casual game")

# `cmake --install` lays the game out as a relocatable folder: the executable (in games/, where Debian keeps
# games) finds its assets at ../share/orvanta/assets, wherever the prefix ends up. The generated sounds and
# pictures join the shipped content there, so nothing is read from the build or source tree. CPack turns the
# same layout into a Debian package (cpack -G DEB).
include(GNUInstallDirs)

set(ORVANTA_INSTALL_ASSETS ${CMAKE_INSTALL_DATADIR}/orvanta/assets)
install(TARGETS orvanta RUNTIME DESTINATION games)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${ORVANTA_INSTALL_ASSETS})
install(DIRECTORY ${ORVANTA_GENERATED_ASSETS_DIR}/sounds ${ORVANTA_GENERATED_ASSETS_DIR}/icons
        DESTINATION ${ORVANTA_INSTALL_ASSETS})
install(FILES ${PROJECT_SOURCE_DIR}/app/orvanta/orvanta.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORVANTA_GENERATED_ASSETS_DIR}/icons/app/orvanta.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# The man page is the game's own --help, set by help2man; the changelog and the copyright file are the ones
# Debian policy asks every package for, compressed as it asks.
if(NOT EMSCRIPTEN)
    find_program(ORVANTA_HELP2MAN help2man)
    find_program(ORVANTA_GZIP gzip REQUIRED)
    set(doc ${PROJECT_BINARY_DIR}/package-doc)
    set(debian ${PROJECT_SOURCE_DIR}/app/orvanta/debian)
    add_custom_command(OUTPUT ${doc}/changelog.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${doc}
        COMMAND ${ORVANTA_GZIP} -9n -c ${debian}/changelog > ${doc}/changelog.gz
        DEPENDS ${debian}/changelog VERBATIM)
    set(docs ${doc}/changelog.gz)
    if(ORVANTA_HELP2MAN)
        add_custom_command(OUTPUT ${doc}/orvanta.6.gz
            COMMAND ${CMAKE_COMMAND} -E make_directory ${doc}
            COMMAND ${ORVANTA_HELP2MAN} --no-info --section=6 --name=${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
                    --output=${doc}/orvanta.6 $<TARGET_FILE:orvanta>
            COMMAND ${ORVANTA_GZIP} -9nf ${doc}/orvanta.6
            DEPENDS orvanta VERBATIM)
        list(APPEND docs ${doc}/orvanta.6.gz)
        install(FILES ${doc}/orvanta.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    else()
        message(WARNING "help2man is not installed: the game's man page is not made")
    endif()
    add_custom_target(orvanta-package-doc ALL DEPENDS ${docs})
    install(FILES ${doc}/changelog.gz ${debian}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/app/orvanta/orvanta.bash-completion
            DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME orvanta)
endif()

set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VENDOR "Orvanta")
set(CPACK_PACKAGE_CONTACT "Orvanta <orvanta@orvanta.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY orvanta)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the executable links, as dpkg-shlibdeps finds them, and the font and GL drivers it loads.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens libEGL at run time, so dpkg-shlibdeps cannot see it; Mesa's drivers (llvmpipe where there is no
# GPU driver) are recommended, since a machine with its own GL driver does without them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libegl1, libegl-mesa0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
# The extended description; CPack puts the summary above it and indents it as Debian's control file wants.
set(CPACK_PACKAGE_DESCRIPTION "Orvanta is a casual game played with one finger. A berry bush fills the
screen: turn it by dragging and tap its ripe berries off before they rot
and fall. Back in the garden, the bushes you own regrow over real time; cook
recipes from the storage for gold, buy new bushes and ingredients in the
shop, and let Pip show you the way on your first visit.

It plays in English and German, with sound and music, and keeps its progress
in an encrypted save file in the player's data folder.")
set(CPACK_STRIP_FILES ON)
include(CPack)

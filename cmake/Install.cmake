# The game as a desktop application: `cmake --install` (DESTDIR honoured) puts the binary in bin/,
# the pictures in share/twinpath/, a menu entry, AppStream metadata, hicolor icons and the man page
# under share/; `cpack -G DEB` (`make deb`) packs the same tree as a Debian package.
include(GNUInstallDirs)

set(TWINPATH_APP_ID com.twinpath.game)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)

# The binary finds its pictures beside itself: assets/ in the build tree (a link to the sources, so an
# edited SVG shows at the next start) and the installed directory relative to bin/, so that a prefix
# copied elsewhere (DESTDIR, a moved tree) still finds its own.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
file(RELATIVE_PATH installed_assets ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/twinpath)
target_compile_definitions(twinpath_play PRIVATE TWINPATH_INSTALLED_ASSETS_DIR="${installed_assets}"
                                                 TWINPATH_VERSION="${PROJECT_VERSION}")

# The application icon at the usual sizes, drawn from the window's own icon at build time.
find_program(TWINPATH_RSVG_CONVERT rsvg-convert)
if(NOT TWINPATH_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert draws the application icons: install librsvg2-bin (scripts/install-deps.sh)")
endif()
set(icon_svg ${CMAKE_SOURCE_DIR}/assets/app/icon.svg)
set(icon_files)
foreach(size 16 22 24 32 48 64 128 256 512)
  set(icon_dir ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps)
  add_custom_command(
    OUTPUT ${icon_dir}/${TWINPATH_APP_ID}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND ${TWINPATH_RSVG_CONVERT} --width=${size} --height=${size} --output=${icon_dir}/${TWINPATH_APP_ID}.png
            ${icon_svg}
    DEPENDS ${icon_svg}
    COMMENT "Drawing the ${size}x${size} application icon"
    VERBATIM)
  list(APPEND icon_files ${icon_dir}/${TWINPATH_APP_ID}.png)
endforeach()

# Man pages are installed compressed (-n: no time stamp, so the package is the same at every build).
set(man_page ${CMAKE_BINARY_DIR}/man/twinpath.6)
add_custom_command(
  OUTPUT ${man_page}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${packaging}/twinpath.6 ${man_page}
  COMMAND gzip -9nf ${man_page}
  DEPENDS ${packaging}/twinpath.6
  VERBATIM)
add_custom_target(twinpath_desktop_files ALL DEPENDS ${icon_files} ${man_page}.gz)

install(TARGETS twinpath RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/twinpath)
# The compiled catalogs, one per language, beside the pictures.
install(DIRECTORY ${CMAKE_BINARY_DIR}/words/ DESTINATION ${CMAKE_INSTALL_DATADIR}/twinpath/words
        FILES_MATCHING PATTERN "*.twc")
install(FILES ${packaging}/${TWINPATH_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${TWINPATH_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TWINPATH_APP_ID}.svg)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Installs into a fresh prefix and plays the installed game: its files, the validators, --autoplay,
# and the window, started the way the menu entry starts it, with the installed pictures.
add_test(NAME install.TheInstalledGamePlaysWithItsOwnFiles
         COMMAND ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
                 ${CMAKE_BINARY_DIR}/install-test)
set_tests_properties(install.TheInstalledGamePlaysWithItsOwnFiles PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
                     ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/window/lsan.supp")

# The Debian package: its dependencies come from the libraries the binary links (dpkg-shlibdeps),
# plus the fonts the game opens by path.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twinpath)
set(CPACK_PACKAGE_VENDOR "The TwinPath developers")
set(CPACK_PACKAGE_CONTACT "The TwinPath developers <twinpath@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-connecting puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
    "Tap two tiles with the same picture: they vanish when a path of at most three\n"
    "straight lines joins them. Thirteen levels with sliding tiles, a normal and a\n"
    "timer mode, hints, shuffles and a saved game.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-noto-color-emoji")
# Japanese, Korean and Chinese are drawn with Noto Sans CJK; without it they are played in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The package holds only the game: cpack (and `install`) need not build the tests and benchmarks first;
# `make install` and `make deb` build what is installed.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)

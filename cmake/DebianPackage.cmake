# The Debian package: `cpack` (or the `package` target) in a build folder makes
# rotamo_<version>-<release>_<arch>.deb from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rotamo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three-reel game that reads your luck for the day")
# Written in short lines: dpkg shows the description as it is, unwrapped.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A small three-reel machine with a Japanese interface (今日の調子は？)."
    "Stake up to three coins with BET, start the reels with START and stop"
    "each one with its own STOP button. A winning line lights its lamps,"
    "pays coins and gathers luck points, and the score command reads those"
    "points as your fortune for the day.")
# Debian wants a name and an address; the game has no list of its own, so the address is one that
# can never be mistaken for somebody's (the .invalid domain). Set it for a package of your own.
set(ROTAMO_PACKAGE_MAINTAINER "Rotamo developers <maintainers@rotamo.invalid>" CACHE STRING
    "Maintainer field of the Debian package: Name <address>")
set(CPACK_PACKAGE_CONTACT ${ROTAMO_PACKAGE_MAINTAINER})

set(ROTAMO_DEBIAN_RELEASE 1)
set(ROTAMO_DEBIAN_VERSION ${PROJECT_VERSION}-${ROTAMO_DEBIAN_RELEASE})

# Every Debian package carries its changelog, compressed as dpkg's tools read it.
configure_file(${PROJECT_SOURCE_DIR}/desktop/changelog.Debian.in ${PROJECT_BINARY_DIR}/desktop/changelog.Debian @ONLY)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/desktop/changelog.Debian.gz
    COMMAND ${ROTAMO_GZIP} -9 -n -k -f changelog.Debian
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/desktop
    DEPENDS ${PROJECT_BINARY_DIR}/desktop/changelog.Debian
    VERBATIM)
add_custom_target(rotamo_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/desktop/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/desktop/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rotamo)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ROTAMO_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# Library dependencies are read off the executable by dpkg-shlibdeps. Every caption is Japanese,
# so a Japanese font is needed too; Qt's translations only put Yes and No into the same language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libqt6gui6 only recommends the platform plugins, without which no window opens.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

# Into /usr whatever prefix the build folder was configured with. CPACK_SET_DESTDIR stays off:
# it would bring the configured prefix back.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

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
set(ROTAMO_PACKAGE_MAINTAINER "Rotamo developers" CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${ROTAMO_PACKAGE_MAINTAINER})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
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

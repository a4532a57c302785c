# Where `cmake --install` puts the game so desktops find it: the program, its launcher entry,
# its icon in every theme size, its software-centre metadata and its manual page. The Debian
# package adds its copyright file and changelog (debian/).
include(GNUInstallDirs)

# Installed directories stay world-readable whatever the umask of whoever installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32 OR APPLE)
    install(TARGETS rotamo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} BUNDLE DESTINATION .)
    return()
endif()

# Debian keeps games in games/ beside bin/.
set(ROTAMO_INSTALL_GAMESDIR "games" CACHE STRING "Directory for the executable, relative to the install prefix")
set(ROTAMO_ICON_SIZES 16 32 48 64 128 256)
set(ROTAMO_DESKTOP_SOURCE ${PROJECT_SOURCE_DIR}/desktop)
set(ROTAMO_DESKTOP_BINARY ${PROJECT_BINARY_DIR}/desktop)

install(TARGETS rotamo RUNTIME DESTINATION ${ROTAMO_INSTALL_GAMESDIR})

# The launcher names the program by its full path, as games/ is not on every session's PATH.
# The path is worked out while installing, so that `cmake --install --prefix` is honoured; each
# destination gets its own generated entry, so installs to different places can run side by side.
install(CODE "
    set(games_dir \"${ROTAMO_INSTALL_GAMESDIR}\")
    cmake_path(ABSOLUTE_PATH games_dir BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
    set(ROTAMO_EXEC \"\${games_dir}/rotamo\")
    string(MD5 destination \"\$ENV{DESTDIR}\${ROTAMO_EXEC}\")
    set(entry \"${ROTAMO_DESKTOP_BINARY}/entries/\${destination}/rotamo.desktop\")
    configure_file(\"${ROTAMO_DESKTOP_SOURCE}/rotamo.desktop.in\" \"\${entry}\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
        TYPE FILE FILES \"\${entry}\")
")

# The theme looks icons up by the name the launcher entry gives.
foreach(size IN LISTS ROTAMO_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/sun-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME rotamo.png)
endforeach()

install(FILES ${ROTAMO_DESKTOP_SOURCE}/rotamo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages go compressed, as man and Debian expect; gzip -n keeps the bytes free of timestamps.
set(ROTAMO_VERSION ${PROJECT_VERSION})
configure_file(${ROTAMO_DESKTOP_SOURCE}/rotamo.6 ${ROTAMO_DESKTOP_BINARY}/rotamo.6 @ONLY)
find_program(ROTAMO_GZIP gzip REQUIRED)
add_custom_command(
    OUTPUT ${ROTAMO_DESKTOP_BINARY}/rotamo.6.gz
    COMMAND ${ROTAMO_GZIP} -9 -n -k -f rotamo.6
    WORKING_DIRECTORY ${ROTAMO_DESKTOP_BINARY}
    DEPENDS ${ROTAMO_DESKTOP_BINARY}/rotamo.6
    VERBATIM)
add_custom_target(rotamo_manual ALL DEPENDS ${ROTAMO_DESKTOP_BINARY}/rotamo.6.gz)
install(FILES ${ROTAMO_DESKTOP_BINARY}/rotamo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

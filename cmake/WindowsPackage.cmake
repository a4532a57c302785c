# The Windows packages: `cpack` in a Windows build folder makes a zip of the program and its
# licence, and an installer (cmake/nsis/rotamo.nsi) with a Start-menu entry and an uninstaller.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME rotamo)
set(CPACK_PACKAGE_VENDOR "Rotamo developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three-reel game that reads your luck for the day")
set(CPACK_PACKAGE_FILE_NAME rotamo-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

# CPack fills in cmake/nsis/NSIS.template.in, found on the module path, which hands our own
# installer script what it needs; the script is written in UTF-8, which makensis would otherwise
# take for the system's code page.
set(CPACK_ROTAMO_INSTALLER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/nsis/rotamo.nsi)
set(CPACK_ROTAMO_ICON ${PROJECT_SOURCE_DIR}/resources/sun.ico)
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-INPUTCHARSET UTF8")
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)

include(CPack)

# The Windows packages: `cpack` in a Windows build folder makes a zip of the program and its
# licence, and an installer that adds a Start-menu entry and an uninstaller.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME rotamo)
set(CPACK_PACKAGE_VENDOR "Rotamo developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three-reel game that reads your luck for the day")
set(CPACK_PACKAGE_FILE_NAME rotamo-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)

# The Start-menu folder and the shortcut in it carry the game's Japanese name (the folder is the
# installer's name), the folder under Program Files and the registry keys plain ASCII names: under
# wine, in a locale whose code page has no Japanese, a shortcut is written and followed by its
# code-page path, so one into a Japanese folder would point nowhere.
set(ROTAMO_DISPLAY_NAME "今日の調子は？")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Rotamo)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY rotamo)
set(CPACK_PACKAGE_EXECUTABLES rotamo ${ROTAMO_DISPLAY_NAME})

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

set(CPACK_NSIS_PACKAGE_NAME ${ROTAMO_DISPLAY_NAME})
set(CPACK_NSIS_DISPLAY_NAME ${ROTAMO_DISPLAY_NAME})
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/sun.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/sun.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\rotamo.exe")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# CPack writes the script in UTF-8; makensis would otherwise take it for the system's code page.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-INPUTCHARSET UTF8")
# Our copy of the script template, Unicode and 64-bit: CPack looks on the module path first.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)

include(CPack)

# The same commit builds to the same bytes from any folder: the compilers write the source and
# build folders as "." wherever a path goes into an object (debug information, __FILE__), so that
# neither a path nor the build ID it changes reaches a program. The build folder is named last, as
# the last match wins and it may lie inside the sources. A debugger then finds the sources when
# started in the source folder (or given it with gdb's `directory`).
if(NOT MSVC)
    add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
endif()

# The packages' file times: CPack's Debian and zip generators already take SOURCE_DATE_EPOCH
# for every file, but an NSIS installer keeps each file's own time of staging (its build, or its
# checkout), to give it back on installing. With SOURCE_DATE_EPOCH set (the package scripts set it
# to the commit's time), every staged file gets that time before any generator reads it.
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StagedFileTimes.cmake)

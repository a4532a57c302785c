# Run by CPack on each generator's staged files (CPACK_PRE_BUILD_SCRIPTS): gives every one of them
# the time SOURCE_DATE_EPOCH names, so that a package holds no time of building or of checking out.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
if(NOT IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}")
    message(FATAL_ERROR "StagedFileTimes.cmake: no staged files in '${CPACK_TEMPORARY_DIRECTORY}'")
endif()
find_program(touch_command touch REQUIRED)
find_program(find_command find REQUIRED)
execute_process(
    COMMAND ${find_command} ${CPACK_TEMPORARY_DIRECTORY} -exec ${touch_command} --no-dereference
        --date=@$ENV{SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)

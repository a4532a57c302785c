# The backends' own files read the same heavy toolkit headers, and each test is one file on the
# same headers: both are parsed once and precompiled, which takes about a third off the build.

# The toolkit's headers, for the backend's own files of the layer. The toolkit-free files are left
# out: they never see the toolkit, not even precompiled (Qt's emit would be a macro in them).
# A unity build compiles the toolkit-free files in one unit and the backend's in another, and
# precompiles nothing: a target's precompiled headers would reach every unit, and the backend's
# files then read the toolkit once anyway. (The toolkit's headers precompiled into the
# toolkit-free unit also left its debug information different from one build folder to another.)
function(rotamo_precompile_backend_headers)
    get_target_property(sources rotamo_platform SOURCES)
    get_target_property(folder rotamo_platform SOURCE_DIR)
    set(toolkit_free)
    set(backend)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE path)
        cmake_path(GET path PARENT_PATH parent)
        if(NOT parent STREQUAL CMAKE_CURRENT_SOURCE_DIR)
            list(APPEND toolkit_free ${path})
        else()
            list(APPEND backend ${path})
        endif()
    endforeach()
    get_target_property(unity rotamo_platform UNITY_BUILD)
    if(unity)
        set_source_files_properties(${toolkit_free} TARGET_DIRECTORY rotamo_platform PROPERTIES UNITY_GROUP toolkit_free)
        set_source_files_properties(${backend} TARGET_DIRECTORY rotamo_platform PROPERTIES UNITY_GROUP backend)
        set_target_properties(rotamo_platform PROPERTIES UNITY_BUILD_MODE GROUP)
        return()
    endif()
    set_source_files_properties(${toolkit_free} TARGET_DIRECTORY rotamo_platform
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    target_precompile_headers(rotamo_platform PRIVATE ${ARGN})
endfunction()

# One test's precompiled headers, made for the first test of a kind and used again by the rest.
function(rotamo_precompile_test_headers target first)
    if(target STREQUAL first)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    else()
        target_precompile_headers(${target} REUSE_FROM ${first})
    endif()
endfunction()

# The standard headers that nearly every file of the game and of the page's layer reads: parsed once
# for the target, they take about half a second off each of its files under Emscripten.
function(rotamo_precompile_standard_headers target)
    target_precompile_headers(${target} PRIVATE <algorithm> <cstdint> <functional> <map> <memory>
                              <optional> <string> <vector>)
endfunction()

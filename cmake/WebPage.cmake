# The page: a folder of static files any web server serves (web/), and rotamo.html, the same
# page in one file with everything inlined, which plays when opened from disk.
file(STRINGS ${PROJECT_SOURCE_DIR}/README.md readme_title LIMIT_COUNT 1 ENCODING UTF-8)
string(REGEX REPLACE "^# " "" ROTAMO_TITLE "${readme_title}")
set(web_page ${PROJECT_SOURCE_DIR}/platform/web/page)
set(web_folder ${PROJECT_BINARY_DIR}/web)
find_program(ROTAMO_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# Writes a served folder for the program target into folder, as build outputs: made again
# whenever the page's files, the icons, the script or the program change. The program's files,
# linked into a folder of their own, are copied under names made of what they hold, which only
# index.html and the worker name; the window as it starts is the program's own, run once headless
# by node (platform/web/page/make_start_window.cjs). The folder's index.html, manifest and worker
# go into the list named by outputs, for a target that depends on them.
find_program(ROTAMO_NODE node REQUIRED)
function(rotamo_page_folder program folder outputs)
    set(icons sun-192.png sun-512.png sun-maskable-192.png sun-maskable-512.png)
    list(TRANSFORM icons PREPEND ${PROJECT_SOURCE_DIR}/resources/icons/ OUTPUT_VARIABLE icon_sources)
    set(made ${folder}/index.html ${folder}/manifest.webmanifest ${folder}/sw.js)
    get_target_property(program_folder ${program} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT program_folder)
        set(program_folder ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    add_custom_command(OUTPUT ${made}
        COMMAND ${ROTAMO_PYTHON3} ${web_page}/make_page_folder.py ${ROTAMO_TITLE} ${web_page} ${program_folder}
                ${PROJECT_SOURCE_DIR}/resources/icons ${folder} ${ROTAMO_NODE}
        DEPENDS ${web_page}/make_page_folder.py ${web_page}/make_start_window.cjs ${web_page}/index.html
                ${web_page}/page.css ${web_page}/manifest.webmanifest ${web_page}/sw.js ${icon_sources} ${program}
        VERBATIM)
    set(${outputs} ${made} PARENT_SCOPE)
endfunction()

# Each program is linked with one of the page's scripts (platform/web/CMakeLists.txt).
function(rotamo_link_page_script program script)
    target_link_options(${program} PRIVATE "SHELL:--pre-js ${script}")
    set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()
rotamo_link_page_script(rotamo ${ROTAMO_PAGE_SCRIPT})

# The program waits for the page only in its loop, and ASYNCIFY must prepare every call that
# stands on the stack during that wait, in every build type: which calls those are depends on what
# the optimiser inlined (a handler's click, raiseEvent, a timer's tick, std::function's own steps).
# So ASYNCIFY takes its default, which needs no list of them: every call through a pointer may
# reach a wait, and so may everything that calls it. Left out, in
# platform/web/CallsThatNeverWait.txt, are the runtime's own calls through pointers, which never
# come back into the program (allocation's new-handler, stdio's write and read, the type
# information's search), and destructors, which in this program never wait; that keeps the
# Release page a tenth larger than listing the waiting calls by name, where the whole default made
# it half larger. A destructor or runtime call left out wrongly stops the checked page of the
# tests (tests/web/CMakeLists.txt); a call that needs no preparation only costs bytes.
set(ROTAMO_NEVER_WAITING_CALLS ${PROJECT_SOURCE_DIR}/platform/web/CallsThatNeverWait.txt)
set(ROTAMO_WAIT_OPTIONS "-sASYNCIFY_REMOVE=@${ROTAMO_NEVER_WAITING_CALLS}")
target_link_options(rotamo PRIVATE ${ROTAMO_WAIT_OPTIONS})
set_property(TARGET rotamo APPEND PROPERTY LINK_DEPENDS ${ROTAMO_NEVER_WAITING_CALLS})

rotamo_page_folder(rotamo ${web_folder} web_files)
# index.html names the folder's other files, so it changes whenever one of them does.
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/rotamo.html
    COMMAND ${ROTAMO_PYTHON3} ${web_page}/make_single_page.py ${web_folder} ${PROJECT_BINARY_DIR}/rotamo.html
    DEPENDS ${web_page}/make_single_page.py ${web_page}/make_page_folder.py ${web_folder}/index.html
    VERBATIM)
add_custom_target(rotamo_page ALL DEPENDS ${web_files} ${PROJECT_BINARY_DIR}/rotamo.html)

# The page the tests load, in web-tests/: the same objects linked again with the tests' script,
# which lets them in (platform/web/page/script/TestPage.js); the shipped page has none of that.
add_executable(rotamo_for_tests $<TARGET_OBJECTS:rotamo_main>)
target_link_libraries(rotamo_for_tests PRIVATE rotamo_game rotamo_entry)
target_link_options(rotamo_for_tests PRIVATE ${ROTAMO_WAIT_OPTIONS})
set_property(TARGET rotamo_for_tests APPEND PROPERTY LINK_DEPENDS ${ROTAMO_NEVER_WAITING_CALLS})
rotamo_link_page_script(rotamo_for_tests ${ROTAMO_TEST_PAGE_SCRIPT})
set_target_properties(rotamo_for_tests PROPERTIES OUTPUT_NAME rotamo RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/program-for-tests)
rotamo_page_folder(rotamo_for_tests ${PROJECT_BINARY_DIR}/web-tests test_page_files)
add_custom_target(rotamo_test_page ALL DEPENDS ${test_page_files})

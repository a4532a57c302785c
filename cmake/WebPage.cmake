# The page: a folder of static files any web server serves (web/), and rotamo.html, the same
# page in one file with everything inlined, which plays when opened from disk.
file(STRINGS ${PROJECT_SOURCE_DIR}/README.md readme_title LIMIT_COUNT 1 ENCODING UTF-8)
string(REGEX REPLACE "^# " "" ROTAMO_TITLE "${readme_title}")
set(web_page ${PROJECT_SOURCE_DIR}/platform/web/page)
set(web_folder ${PROJECT_BINARY_DIR}/web)
configure_file(${web_page}/index.html ${web_folder}/index.html @ONLY)
configure_file(${web_page}/page.css ${web_folder}/page.css COPYONLY)

set_property(TARGET rotamo APPEND PROPERTY LINK_DEPENDS ${ROTAMO_PAGE_SCRIPT})

# The program waits for the page only in its loop. ASYNCIFY prepares for that wait only the calls
# it can see reaching the loop, and those named in platform/web/WaitingCalls.txt, which call
# through a pointer on the way: the loop itself, which hands events and ticks to their handlers,
# every std::function (the layer's own small steps, such as raising an event or a click, are
# built into these), and a window's Load. Preparing every call through a pointer instead made the
# program a third larger and slower on every call. The page tests play the program's waits: boxes
# from buttons and menus, the colour chooser, the end, also in a build that stops at a call left
# out (tests/web/CMakeLists.txt). The tests' own programs keep the whole preparation, as doctest
# calls each test through a pointer.
set(ROTAMO_WAITING_CALLS ${PROJECT_SOURCE_DIR}/platform/web/WaitingCalls.txt)
set(ROTAMO_WAIT_OPTIONS -sASYNCIFY_IGNORE_INDIRECT=1 "-sASYNCIFY_ADD=@${ROTAMO_WAITING_CALLS}")
target_link_options(rotamo PRIVATE ${ROTAMO_WAIT_OPTIONS})
set_property(TARGET rotamo APPEND PROPERTY LINK_DEPENDS ${ROTAMO_WAITING_CALLS})
find_program(ROTAMO_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_custom_command(TARGET rotamo POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:rotamo> $<TARGET_FILE_DIR:rotamo>/rotamo.wasm ${web_folder}
    COMMAND ${ROTAMO_PYTHON3} ${web_page}/make_single_page.py ${web_folder} ${PROJECT_BINARY_DIR}/rotamo.html
    VERBATIM)

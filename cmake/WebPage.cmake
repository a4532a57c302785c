# The page: a folder of static files any web server serves (web/), and rotamo.html, the same
# page in one file with everything inlined, which plays when opened from disk.
file(STRINGS ${PROJECT_SOURCE_DIR}/README.md readme_title LIMIT_COUNT 1 ENCODING UTF-8)
string(REGEX REPLACE "^# " "" ROTAMO_TITLE "${readme_title}")
set(web_page ${PROJECT_SOURCE_DIR}/platform/web/page)
set(web_folder ${PROJECT_BINARY_DIR}/web)
configure_file(${web_page}/index.html ${web_folder}/index.html @ONLY)
configure_file(${web_page}/page.css ${web_folder}/page.css COPYONLY)

set_property(TARGET rotamo APPEND PROPERTY LINK_DEPENDS ${ROTAMO_PAGE_SCRIPT})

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
find_program(ROTAMO_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_custom_command(TARGET rotamo POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:rotamo> $<TARGET_FILE_DIR:rotamo>/rotamo.wasm ${web_folder}
    COMMAND ${ROTAMO_PYTHON3} ${web_page}/make_single_page.py ${web_folder} ${PROJECT_BINARY_DIR}/rotamo.html
    VERBATIM)

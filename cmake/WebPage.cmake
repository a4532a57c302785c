# The page: a folder of static files any web server serves (web/), and rotamo.html, the same
# page in one file with everything inlined, which plays when opened from disk.
file(STRINGS ${PROJECT_SOURCE_DIR}/README.md readme_title LIMIT_COUNT 1 ENCODING UTF-8)
string(REGEX REPLACE "^# " "" ROTAMO_TITLE "${readme_title}")
set(web_page ${PROJECT_SOURCE_DIR}/platform/web/page)
set(web_folder ${PROJECT_BINARY_DIR}/web)
configure_file(${web_page}/index.html ${web_folder}/index.html @ONLY)
configure_file(${web_page}/page.css ${web_folder}/page.css COPYONLY)

set_property(TARGET rotamo APPEND PROPERTY LINK_DEPENDS ${ROTAMO_PAGE_SCRIPT})
find_program(ROTAMO_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_custom_command(TARGET rotamo POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:rotamo> $<TARGET_FILE_DIR:rotamo>/rotamo.wasm ${web_folder}
    COMMAND ${ROTAMO_PYTHON3} ${web_page}/make_single_page.py ${web_folder} ${PROJECT_BINARY_DIR}/rotamo.html
    VERBATIM)

# The page: index.html with its .js, .wasm and .data (the assets and the font), and the game's own
# pages (privacy.html) beside it for the browser to open; nothing loaded from anywhere else. Sound and pictures through SDL2 on WebGL; settings in the browser's
# IndexedDB (engine/backend/web/page_storage.js).
add_executable(reefrun ${CMAKE_CURRENT_LIST_DIR}/page_main.cpp)
target_link_libraries(reefrun PRIVATE app)
set_target_properties(reefrun PROPERTIES OUTPUT_NAME index SUFFIX .html)
set(REEF_PAGE_FONTS /usr/share/fonts/truetype/dejavu)
target_link_options(reefrun PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  # Debian's emscripten calls its HTML minifier wrongly; the page is small anyway.
  -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  # SDL2's sound calls these (autoResumeAudioContext starts the sound at the first tap or key, as
  # browsers allow sound only after a gesture); a file, since CMake doubles the '$' of their names.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/sdl_library_functions.json
  -lidbfs.js
  "SHELL:--shell-file ${CMAKE_CURRENT_LIST_DIR}/shell.html"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/engine/backend/web/page_storage.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--exclude-file *.md"
  "SHELL:--exclude-file */privacy.html"
  "SHELL:--preload-file ${REEF_PAGE_FONTS}/DejaVuSans.ttf@${REEF_PAGE_FONTS}/DejaVuSans.ttf"
  "SHELL:--preload-file ${REEF_PAGE_FONTS}/DejaVuSans-Bold.ttf@${REEF_PAGE_FONTS}/DejaVuSans-Bold.ttf")
set_property(TARGET reefrun APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/shell.html ${PROJECT_SOURCE_DIR}/engine/backend/web/page_storage.js)
add_custom_command(TARGET reefrun POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/assets/privacy.html ${CMAKE_CURRENT_BINARY_DIR}/privacy.html)

# The browser build's link: build/web-game/starisle.js and .wasm, which tools/web.sh puts
# into build/web/ beside the page (web/) and the packed files.
set_target_properties(starisle PROPERTIES SUFFIX ".js")
target_link_options(starisle PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web
    -sFORCE_FILESYSTEM=1
    -sEXIT_RUNTIME=0
    # SDL's audio calls JavaScript helpers only emscripten's own SDL port would pull in (the
    # list is in a file: their names start with "$", which make and the shell would eat).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/library_funcs.json"
    "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"addRunDependency\",\"removeRunDependency\"]")
# Function names in the wasm, so that a browser's stack trace of a fault reads as code (about
# 1.7 MB more, 0.35 MB compressed): tools/web.sh build with STARISLE_WEB_NAMES=1.
option(STARISLE_WEB_FUNCTION_NAMES "Keep function names in the wasm" OFF)
if(STARISLE_WEB_FUNCTION_NAMES)
  target_link_options(starisle PRIVATE --profiling-funcs)
endif()

# The browser build's compiler settings, read before any target (tools/web.sh configures with
# emcmake and the libraries of tools/web/deps.sh).
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "tools/web/compile.cmake is for the browser build: run tools/web.sh build")
endif()
set(STARISLE_TESTS OFF CACHE BOOL "" FORCE)
set(STARISLE_BENCH OFF CACHE BOOL "" FORCE)
set(STARISLE_SOURCE_LOOKUP OFF CACHE BOOL "" FORCE)
# The game catches exceptions (settings, templates): native wasm exceptions are smaller and
# faster than the JavaScript-based ones (Safari 15.2 or later).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Emscripten's CMake platform does not know whole-archive links; its linker does.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE
    "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
# Headers the browser's C++ library lacks, standing in for them (tools/web/include).
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/include)
# The stand-in above is what clang 14 calls deprecated; a room's two-argument OnClickPanel
# beside the puzzles' one-argument form is the game's own naming (GCC's -Wall says nothing).
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-overloaded-virtual)

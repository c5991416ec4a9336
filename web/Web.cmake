# The browser build (emcmake, from scripts/web): the game as build/web/starvolley.js + .wasm + .data
# beside its page index.html, and the frame benchmark as build/web-bench/. The libraries come from
# the sysroot that scripts/web fills.
# CMake does not learn emcc's own include folders; the sysroot's (where the libraries' packages
# point) must not come before its C++ headers as an -isystem.
list(APPEND CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES ${EMSCRIPTEN_SYSROOT}/include)

set(STARVOLLEY_WEB_DIR ${CMAKE_SOURCE_DIR}/build/web)
set(STARVOLLEY_WEB_BENCH_DIR ${CMAKE_SOURCE_DIR}/build/web-bench)

# Standard headers that the browser's C++ library lacks.
target_include_directories(svengine SYSTEM BEFORE PUBLIC ${CMAKE_SOURCE_DIR}/web/include)

# The game throws and catches (bad files are reported, never fatal), so exceptions stay on.
# Its coroutines are the experimental ones under the standard names (web/include/coroutine).
foreach(target svengine svgame starvolley)
  target_compile_options(${target} PRIVATE -fwasm-exceptions -Wno-deprecated-experimental-coroutine)
endforeach()

set(STARVOLLEY_WEB_LINK
    -fwasm-exceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency -lidbfs.js
    # What the page calls: the safe-area insets (Module._starvolley_set_safe_area(top, right, bottom, left)).
    -sEXPORTED_FUNCTIONS=_main,_starvolley_set_safe_area
    # What SDL2's audio calls in the page (emscripten's own SDL2 port asks for the same).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-audio-funcs.json
    # The fonts where the desktop game finds them, the resources where the page says they are.
    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources@/resources")

set_target_properties(starvolley PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${STARVOLLEY_WEB_DIR})
target_link_options(starvolley PRIVATE ${STARVOLLEY_WEB_LINK} "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/page.js")
set_property(TARGET starvolley APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/page.js)
configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${STARVOLLEY_WEB_DIR}/index.html COPYONLY)

# Frames of play in the browser, measured as the native benchmark measures them.
add_executable(starvolley_web_bench web/FrameBench.cpp bench/Figures.cpp)
target_include_directories(starvolley_web_bench PRIVATE bench)
target_link_libraries(starvolley_web_bench PRIVATE svgame)
target_compile_options(starvolley_web_bench PRIVATE -fwasm-exceptions -Wno-deprecated-experimental-coroutine)
target_compile_definitions(starvolley_web_bench PRIVATE STARVOLLEY_SOURCE_RESOURCES="/resources")
starvolley_warnings(starvolley_web_bench)
set_target_properties(starvolley_web_bench PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY
                                                      ${STARVOLLEY_WEB_BENCH_DIR})
target_link_options(starvolley_web_bench PRIVATE ${STARVOLLEY_WEB_LINK})
configure_file(${CMAKE_SOURCE_DIR}/web/bench.html ${STARVOLLEY_WEB_BENCH_DIR}/index.html COPYONLY)

add_custom_target(starvolley_web DEPENDS starvolley starvolley_web_bench)

# The browser build (emcmake, from scripts/web): the game as starvolley.js + .wasm + .data, laid out
# with its page, service worker, manifest, icons and legal pages in build/web/ (web/package.py), and
# the frame benchmark as build/web-bench/. The libraries come from the sysroot that scripts/web fills.
# CMake does not learn emcc's own include folders; the sysroot's (where the libraries' packages
# point) must not come before its C++ headers as an -isystem.
list(APPEND CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES ${EMSCRIPTEN_SYSROOT}/include)

set(STARVOLLEY_WEB_DIR ${CMAKE_SOURCE_DIR}/build/web)
set(STARVOLLEY_WEB_PROGRAM_DIR ${CMAKE_BINARY_DIR}/program)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The fonts cut to the characters the game can draw: a tenth of the whole fonts' download.
set(STARVOLLEY_SYSTEM_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
                            /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(STARVOLLEY_WEB_FONTS ${CMAKE_BINARY_DIR}/fonts/DejaVuSans.ttf ${CMAKE_BINARY_DIR}/fonts/DejaVuSans-Bold.ttf)
file(GLOB_RECURSE STARVOLLEY_FONT_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.json)
add_custom_command(
  OUTPUT ${STARVOLLEY_WEB_FONTS}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/fonts.py --resources ${CMAKE_SOURCE_DIR}/resources
          --sources ${CMAKE_SOURCE_DIR}/src --out ${CMAKE_BINARY_DIR}/fonts ${STARVOLLEY_SYSTEM_FONTS}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/fonts.py ${STARVOLLEY_FONT_TEXTS}
  COMMENT "Cutting the fonts to the game's characters")
add_custom_target(starvolley_web_fonts DEPENDS ${STARVOLLEY_WEB_FONTS})

set(STARVOLLEY_WEB_ICONS ${CMAKE_BINARY_DIR}/icons/icon-192.png)
add_custom_command(
  OUTPUT ${STARVOLLEY_WEB_ICONS}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/icon/icon.py --web --out ${CMAKE_BINARY_DIR}/icons
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/icon/icon.py
  COMMENT "Drawing the browser build's icons")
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
    -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,ccall -lidbfs.js
    # What the page calls: the safe-area insets (Module._starvolley_set_safe_area(top, right, bottom, left)).
    -sEXPORTED_FUNCTIONS=_main,_starvolley_set_safe_area
    # What SDL2's audio calls in the page (emscripten's own SDL2 port asks for the same).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-audio-funcs.json
    # The fonts where the desktop game finds them, the resources where the page says they are.
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources@/resources")

set_target_properties(starvolley PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${STARVOLLEY_WEB_PROGRAM_DIR})
target_link_options(starvolley PRIVATE ${STARVOLLEY_WEB_LINK} "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/page.js")
set_property(TARGET starvolley APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/page.js ${STARVOLLEY_WEB_FONTS})
add_dependencies(starvolley starvolley_web_fonts)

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
set_property(TARGET starvolley_web_bench APPEND PROPERTY LINK_DEPENDS ${STARVOLLEY_WEB_FONTS})
add_dependencies(starvolley_web_bench starvolley_web_fonts)
configure_file(${CMAKE_SOURCE_DIR}/web/bench.html ${STARVOLLEY_WEB_BENCH_DIR}/index.html COPYONLY)

file(GLOB STARVOLLEY_LEGAL_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/legal/*)
add_custom_target(
  starvolley_web ALL
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/package.py --program ${STARVOLLEY_WEB_PROGRAM_DIR}
          --web ${CMAKE_SOURCE_DIR}/web --icons ${CMAKE_BINARY_DIR}/icons
          --legal ${CMAKE_SOURCE_DIR}/resources/legal --out ${STARVOLLEY_WEB_DIR}
  DEPENDS ${STARVOLLEY_WEB_ICONS} ${CMAKE_SOURCE_DIR}/web/package.py ${CMAKE_SOURCE_DIR}/web/index.html
          ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${STARVOLLEY_LEGAL_PAGES}
  COMMENT "Laying out build/web/")
add_dependencies(starvolley_web starvolley starvolley_web_bench)

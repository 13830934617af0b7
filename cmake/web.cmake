# The browser build (Emscripten). Configured by scripts/web.sh through emcmake; see README.
#
# Emscripten brings its own libc, GL ES 3 headers and html5 API, so SDL, libepoxy and libcurl are
# not used. The header-only libraries come from Debian's packages, but /usr/include itself must
# never be on the include path (glibc's headers would shadow Emscripten's): each one is reached
# through a link in a folder of our own.

set(web_include ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_include})
foreach(header_dir nlohmann glm stb)
  if(NOT EXISTS /usr/include/${header_dir})
    message(FATAL_ERROR "/usr/include/${header_dir} is missing: run scripts/install-deps.sh")
  endif()
  if(NOT EXISTS ${web_include}/${header_dir})
    file(CREATE_LINK /usr/include/${header_dir} ${web_include}/${header_dir} SYMBOLIC)
  endif()
endforeach()

# The same target names as the desktop build's packages, so the layers' CMake files need no change.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${web_include})
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE ${web_include})
# Debian's libstb holds stb's compiled half; here it is compiled from the same headers.
# Written only when its text changes, so that configuring again relinks nothing.
set(stb_source ${CMAKE_BINARY_DIR}/web-stb/stb.c)
file(CONFIGURE OUTPUT ${stb_source} CONTENT [=[
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#include <stb_vorbis.h>
]=] @ONLY)
add_library(tumbra_web_stb STATIC ${stb_source})
target_include_directories(tumbra_web_stb SYSTEM PRIVATE ${web_include}/stb)
add_library(PkgConfig::STB INTERFACE IMPORTED)
target_include_directories(PkgConfig::STB INTERFACE ${web_include}/stb)
target_link_libraries(PkgConfig::STB INTERFACE tumbra_web_stb)

# Every program runs as a whole-memory module with synchronous start, so node can run the test
# programs directly (CTest runs them through the emulator node).
add_link_options(-sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0)

if(TUMBRA_TESTS)
  # GoogleTest built from Debian's sources with Emscripten.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # The suites that run in the browser build too; the others need a display, the network or the
  # desktop backend. Their temporary files live in Emscripten's in-memory file system.
  set(TUMBRA_WEB_TEST_FOLDERS rules meta)
  # Of their programs, the suites that the test script runs under node; the others (the file
  # storage's, the kill and the large-file tests) are about the desktop's disk, and are built
  # only when named.
  set(TUMBRA_WEB_SUITES rules_tests tumbra_meta_tests)
endif()

# Leaves the test folders' other programs out of the default build (called once they are added).
function(tumbra_web_suites_only)
  foreach(folder IN LISTS TUMBRA_WEB_TEST_FOLDERS)
    get_property(targets DIRECTORY ${PROJECT_SOURCE_DIR}/tests/${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE" AND NOT target IN_LIST TUMBRA_WEB_SUITES)
        set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
      endif()
    endforeach()
  endforeach()
endfunction()

# tumbra_web_page(target): links the game as the page's script and WebAssembly, with what the
# first screen needs (shaders, the build's assets but its sounds) packed into one data file
# beside them, all in site/, where web/ lays the page around them: everything
# a static web host needs. The sounds are packed apart (web/CMakeLists.txt): no browser plays a
# sound before the first touch, so the page fetches them once the first screen is drawn.
# Called once the build's assets are known (cmake/assets.cmake).
set(TUMBRA_WEB_SITE ${CMAKE_BINARY_DIR}/site)
function(tumbra_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${TUMBRA_WEB_SITE})
  file(GLOB_RECURSE shaders CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/shaders/*)
  set(packed ${tumbra_asset_outputs})
  list(FILTER packed EXCLUDE REGEX "/assets/audio/")
  # No system font: the game's own fonts and its drawn stand-ins cover every letter it shows.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shaders} ${packed})
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sWASM_ASYNC_COMPILATION=1 -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    "--preload-file=${PROJECT_SOURCE_DIR}/shaders@/shaders"
    "--preload-file=${TUMBRA_ASSETS_OUT}@/assets" "--exclude-file=*/assets/audio")
endfunction()

if(TUMBRA_BENCH)
  # The benchmarks that also run in WebAssembly, over a small stand-in for Google Benchmark.
  add_library(benchmark::benchmark INTERFACE IMPORTED)
  target_include_directories(benchmark::benchmark INTERFACE ${PROJECT_SOURCE_DIR}/bench/web_benchmark)
  set(TUMBRA_WEB_BENCH_FOLDERS evaluation)
endif()

# Compiler flags shared by every target of the project.

# tumbra_warnings(target): the project's warning set, errors when TUMBRA_WERROR is on.
function(tumbra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough)
  if(TUMBRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Debug information stays in .dwo files beside the objects, and lld links: a test executable's
# link reads and writes a fraction of what it did, so a changed screen file relinks its tests
# quickly (and the build folder is smaller).
if(NOT EMSCRIPTEN AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld TUMBRA_HAS_LLD)
  if(TUMBRA_HAS_LLD)
    # The index replaces GCC's name tables (over half of a test executable otherwise).
    add_link_options(-fuse-ld=lld $<$<CONFIG:Debug,RelWithDebInfo>:-Wl,--gdb-index>)
  endif()
endif()

# Every sanitizer error stops the program, so a test or a fuzz run fails on it rather than only
# mentioning it in a log.
if(TUMBRA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(TUMBRA_SANITIZED)  # long soaks run shorter under the sanitizers
endif()

if(TUMBRA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TUMBRA_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  # Instrument everything for coverage; each fuzz target links -fsanitize=fuzzer itself.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

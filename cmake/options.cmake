# Compiler flags shared by every target of the project.

# tumbra_warnings(target): the project's warning set, errors when TUMBRA_WERROR is on.
function(tumbra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough)
  if(TUMBRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  tumbra_precompiled_headers(${target})
endfunction()

# Most of a file's compile time goes into the same few big headers (the JSON library above all,
# the test framework in the tests): each target parses them once instead of in every file.
option(TUMBRA_PCH "Precompile the common headers of each target" ON)
function(tumbra_precompiled_headers target)
  if(NOT TUMBRA_PCH OR EMSCRIPTEN)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <functional> <map> <memory> <optional>
                                              <string> <string_view> <vector> <nlohmann/json.hpp>)
  get_target_property(libs ${target} LINK_LIBRARIES)
  if(libs MATCHES "GTest::")
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
  endif()
  # With the headers inlined differently, GCC 12 sees string copies out of bounds that are not
  # (its known false alarms on std::string's appends).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
                                             -Wno-restrict)
  endif()
endfunction()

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

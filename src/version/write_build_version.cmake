# Writes the build's version header; run at every build so that a new commit shows, but the
# header is only rewritten (and its one user recompiled) when the text changes.
# Inputs: SOURCE_DIR, TEMPLATE, OUTPUT, PROJECT_VERSION, GIT_EXECUTABLE (may be empty).
set(BUILD_VERSION "${PROJECT_VERSION}")
if(GIT_EXECUTABLE AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --short HEAD
                  WORKING_DIRECTORY "${SOURCE_DIR}"
                  OUTPUT_VARIABLE commit RESULT_VARIABLE failed
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT failed AND commit MATCHES "^[0-9a-f]+$")
    if(BUILD_VERSION)
      string(APPEND BUILD_VERSION "+${commit}")
    else()
      set(BUILD_VERSION "${commit}")
    endif()
  endif()
endif()
if(NOT BUILD_VERSION MATCHES "^[A-Za-z0-9.+-]*$")
  message(FATAL_ERROR "Unexpected characters in the version \"${BUILD_VERSION}\"")
endif()
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)

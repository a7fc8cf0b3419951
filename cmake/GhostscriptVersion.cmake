# KOMPRESTO_GHOSTSCRIPT_VERSION: the version of the libgs the worker links, for the About box and
# `kompresto --version`. Ghostscript's headers carry no version, so a small program asks the library.
try_run(gs_version_ran gs_version_compiled
    ${CMAKE_BINARY_DIR}/ghostscript-version ${CMAKE_CURRENT_LIST_DIR}/GhostscriptVersion.cpp
    CMAKE_FLAGS -DINCLUDE_DIRECTORIES=${GHOSTSCRIPT_INCLUDE_DIR}
    LINK_LIBRARIES ${GHOSTSCRIPT_LIBRARY}
    RUN_OUTPUT_VARIABLE KOMPRESTO_GHOSTSCRIPT_VERSION)
if(NOT gs_version_compiled OR NOT gs_version_ran EQUAL 0 OR NOT KOMPRESTO_GHOSTSCRIPT_VERSION)
    message(FATAL_ERROR "Could not read the version of ${GHOSTSCRIPT_LIBRARY}")
endif()
message(STATUS "Ghostscript library version: ${KOMPRESTO_GHOSTSCRIPT_VERSION}")

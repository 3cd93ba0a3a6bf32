# Fails when a source file outside the window layer includes a Qt header.
# Qt belongs to src/ui, src/dialogs, src/platform/qt, src/program and their
# tests; everything else builds and runs without it.
#   cmake -DSOURCE_DIR=<repository> -P CheckQtIncludes.cmake
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(allowed_prefixes
    src/ui/ src/dialogs/ src/platform/qt/ src/program/
    tests/ui/ tests/dialogs/ tests/platform_qt/ tests/program/
    # Gives the Qt tests of the folders above their application object, and
    # answers the modal dialogs they run.
    tests/support/QtGuiTestApplication.cpp tests/support/ModalDialogs.h)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp"
     "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cpp")
set(offenders "")
# Test data are not sources of the program.
list(FILTER sources EXCLUDE REGEX "^tests/data/")
foreach(source IN LISTS sources)
    set(allowed FALSE)
    foreach(prefix IN LISTS allowed_prefixes)
        string(FIND "${source}" "${prefix}" position)
        if(position EQUAL 0)
            set(allowed TRUE)
            break()
        endif()
    endforeach()
    if(allowed)
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
    if(qt_includes)
        list(APPEND offenders "${source}: ${qt_includes}")
    endif()
endforeach()

if(offenders)
    list(JOIN offenders "\n  " listed)
    message(FATAL_ERROR "Qt headers outside the window layer:\n  ${listed}")
endif()
message(STATUS "No Qt header outside the window layer (${CMAKE_CURRENT_LIST_FILE})")

# Shared build settings and the helpers every folder uses.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

add_library(kv_options INTERFACE)
# GCC 12 reports false maybe-uninitialized warnings inside std::variant at -O2.
target_compile_options(kv_options INTERFACE -Wall -Wextra $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
if(KV_SANITIZE)
    target_compile_options(kv_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
    target_link_options(kv_options INTERFACE -fsanitize=address,undefined)
endif()
if(KV_FUZZ)
    # Every library gets the fuzzer's coverage counters; only the fuzz targets
    # link the fuzzer's main (see fuzz/). scripts/fuzz.sh makes a second build
    # with lighter sanitizers for the edit-sequence target (see there).
    set(KV_FUZZ_SANITIZERS "address,undefined" CACHE STRING "The sanitizers of the fuzz build (-fsanitize=)")
    set(KV_FUZZ_NO_SANITIZE "" CACHE STRING "Checks of those sanitizers left out (-fno-sanitize=)")
    set(KV_FUZZ_NO_COVERAGE "" CACHE STRING "Coverage instrumentation left out (-fno-sanitize-coverage=)")
    set(kv_fuzz_sanitizers fuzzer-no-link)
    if(KV_FUZZ_SANITIZERS)
        string(APPEND kv_fuzz_sanitizers ",${KV_FUZZ_SANITIZERS}")
        target_link_options(kv_options INTERFACE -fsanitize=${KV_FUZZ_SANITIZERS})
    endif()
    set(kv_fuzz_flags -fsanitize=${kv_fuzz_sanitizers})
    if(KV_FUZZ_NO_SANITIZE)
        list(APPEND kv_fuzz_flags -fno-sanitize=${KV_FUZZ_NO_SANITIZE})
    endif()
    if(KV_FUZZ_NO_COVERAGE)
        list(APPEND kv_fuzz_flags -fno-sanitize-coverage=${KV_FUZZ_NO_COVERAGE})
    endif()
    target_compile_options(kv_options INTERFACE ${kv_fuzz_flags} -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
endif()

# One static library per source folder, made of every .cpp in it.
# kv_folder_library(<target> [DEPS <targets...>])
function(kv_folder_library target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC kv_options ${ARG_DEPS})
endfunction()

# The seconds a test may take before ctest ends it as failed: a test that
# hangs fails within this instead of running until CI's own limit. The repeated
# print test, among the slowest, takes about a minute under the sanitizers on
# a heavily loaded machine.
set(KV_TEST_TIMEOUT 300)

# One test program per test folder, made of every .cpp in it. Only test
# folders marked QT may link Qt; they run on the offscreen platform. SERIAL
# tests run while no other test does. Each test may take KV_TEST_TIMEOUT
# seconds, or TIMEOUT where its folder needs longer.
# kv_test_folder(<name> [QT] [SERIAL] [TIMEOUT <seconds>] DEPS <targets...>)
function(kv_test_folder name)
    cmake_parse_arguments(ARG "QT;SERIAL" "TIMEOUT" "DEPS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT ${KV_TEST_TIMEOUT})
    endif()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    set(target test_${name})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE kv_test_support ${ARG_DEPS})
    # Every test runs in a process of its own: a test program that need not be
    # relocated at each start starts about 40% sooner under the sanitizers.
    target_link_options(${target} PRIVATE -no-pie)
    set(environment "KV_TEST_DATA=${KV_TEST_DATA_DIR}")
    if(ARG_QT)
        list(PREPEND environment "QT_QPA_PLATFORM=offscreen")
    else()
        kv_require_no_qt(${target} ${ARG_DEPS})
    endif()
    set(serial FALSE)
    if(ARG_SERIAL)
        set(serial TRUE)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${environment}" RUN_SERIAL ${serial}
                         TIMEOUT ${ARG_TIMEOUT})
endfunction()

# An interface target that links every object of the given libraries: element
# classes and tools register their names from static initialisers that nothing
# else references. A target may link only one such group: CMake merges the
# repeated linker options of two.
# kv_whole_archive(<target> <libraries...>)
function(kv_whole_archive target)
    set(archives "")
    foreach(library ${ARGN})
        list(APPEND archives "$<TARGET_FILE:${library}>")
    endforeach()
    add_library(${target} INTERFACE)
    target_link_options(${target} INTERFACE "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
    target_link_libraries(${target} INTERFACE ${ARGN})
endfunction()

# Fails the configuration when one of the targets links Qt, directly or through
# the libraries it links: the layers below the window layer stay free of it.
# kv_require_no_qt(<targets...>)
function(kv_require_no_qt)
    foreach(target ${ARGN})
        set(pending ${target})
        set(seen "")
        list(LENGTH pending remaining)
        while(remaining GREATER 0)
            list(POP_FRONT pending current)
            list(LENGTH pending remaining)
            # Qt's imported targets may be visible only in the folder that found them.
            if(current MATCHES "^Qt[0-9]*::")
                message(FATAL_ERROR "${target} links ${current}: Qt belongs to src/ui, src/dialogs, "
                                    "src/platform/qt and src/program only")
            endif()
            if(current IN_LIST seen OR NOT TARGET ${current})
                continue()
            endif()
            list(APPEND seen ${current})
            get_target_property(linked ${current} INTERFACE_LINK_LIBRARIES)
            if(NOT linked)
                continue()
            endif()
            foreach(item IN LISTS linked)
                # Private links of a static library show as $<LINK_ONLY:name>.
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
                list(APPEND pending "${item}")
            endforeach()
            list(LENGTH pending remaining)
        endwhile()
    endforeach()
endfunction()

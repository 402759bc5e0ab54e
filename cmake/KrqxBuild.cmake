# Build switches and the small set of functions every folder uses.

add_compile_options(-Wall -Wextra)
if(KRQX_WERROR)
    add_compile_options(-Werror)
endif()

# Every test of the editor's threads builds under ThreadSanitizer too; it cannot be combined with
# AddressSanitizer in one build. The other switches that speak of a sanitizer build (modules
# built without a sanitizer for outside hosts, fuzzing) hold for both.
if(KRQX_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
    # Every program, the generators the build runs included, takes the options the tests run
    # with and the sanitizer's view of Qt's waits and of the JACK library's threads
    # (testsupport/ThreadSanitizerDefaults.cpp, ThreadSanitizerJack.cpp);
    # libraries and modules do not (the runtime reads the options from the program).
    find_package(Qt6 REQUIRED COMPONENTS Core)
    add_library(krqx_tsan_defaults OBJECT ${PROJECT_SOURCE_DIR}/testsupport/ThreadSanitizerDefaults.cpp
                                          ${PROJECT_SOURCE_DIR}/testsupport/ThreadSanitizerJack.cpp)
    target_compile_options(krqx_tsan_defaults PRIVATE -fno-sanitize=thread)
    # Qt's headers only: the programs that do not link Qt link it too.
    target_include_directories(krqx_tsan_defaults PRIVATE
                               $<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(krqx_tsan_defaults PRIVATE QT_NO_VERSION_TAGGING)
    link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:krqx_tsan_defaults>)
elseif(KRQX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# libFuzzer needs clang; with it, every library is built with coverage instrumentation so
# that the fuzz targets can steer into the code they exercise. The coverage hooks are resolved
# by the sanitizer runtime, so fuzzing comes with the sanitizer build only.
set(KRQX_FUZZ OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND KRQX_SANITIZE)
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
    check_cxx_source_compiles(
        "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }"
        KRQX_HAVE_LIBFUZZER)
    unset(CMAKE_REQUIRED_FLAGS)
    if(KRQX_HAVE_LIBFUZZER)
        set(KRQX_FUZZ ON)
        # Edge coverage, without the comparison and indirect-call hooks. Every integer
        # comparison called into libFuzzer, and most of them are the undefined-behaviour
        # sanitizer's own type checks of each virtual call (nine in ten of the 64-bit ones in
        # the parameter model), not comparisons with input bytes; every virtual call called
        # in to fill libFuzzer's value profile, which it reads only when run with
        # -use_value_profile=1. Without them the model-heavy targets run two to three times as
        # many inputs and reach the same coverage in the same time; libFuzzer still learns
        # from memcmp and strcmp, which the sanitizer runtime intercepts.
        set(KRQX_FUZZ_COVERAGE -fsanitize=fuzzer-no-link
                               -fno-sanitize-coverage=trace-cmp,indirect-calls)
        # Under ThreadSanitizer only the fuzz targets' own files are: the coverage counters are
        # plain bytes that every thread running the code increments, each increment a race.
        if(NOT KRQX_SANITIZE STREQUAL "thread")
            add_compile_options(${KRQX_FUZZ_COVERAGE})
        endif()
        # Unoptimised code under both sanitizers and the coverage hooks ran the model-heavy
        # targets at a few dozen inputs a second; -O1 keeps the debug information and every
        # check the sanitizers make (the optimisation libFuzzer and AddressSanitizer are meant
        # to run with) and runs them two to five times faster.
        add_compile_options($<$<CONFIG:Debug>:-O1>)
    endif()
endif()

# The libraries a target links, each checked: one of our own targets or an imported one
# (Threads::Threads), a system library the linker finds, or a linker flag. A name that is
# none of these stops the configuration, so a misspelt or missing dependency is never skipped.
function(krqx_checked_libs out)
    set(_libs)
    foreach(_l ${ARGN})
        if(TARGET ${_l} OR _l MATCHES "^-")
            list(APPEND _libs ${_l})
        elseif(_l MATCHES "::|^vst_rack_qx_|^krqx_|/")
            message(FATAL_ERROR "${_l}: no such library in this build")
        else()
            find_library(KRQX_SYSTEM_LIB_${_l} ${_l})
            if(NOT KRQX_SYSTEM_LIB_${_l})
                message(FATAL_ERROR "${_l}: no such library on this system")
            endif()
            list(APPEND _libs ${KRQX_SYSTEM_LIB_${_l}})
        endif()
    endforeach()
    set(${out} ${_libs} PARENT_SCOPE)
endfunction()

# The .cpp files of each folder in dirs (relative to base), one folder at a time: a listed folder
# that does not exist or holds no source is an error. The folders are remembered, so that the
# check at the end of the calling CMakeLists.txt finds any source folder below base that no call
# listed.
function(krqx_folder_sources out base)
    set(_sources)
    foreach(_d ${ARGN})
        cmake_path(ABSOLUTE_PATH _d BASE_DIRECTORY ${base} NORMALIZE OUTPUT_VARIABLE _abs)
        if(NOT IS_DIRECTORY ${_abs})
            message(FATAL_ERROR "${_abs}: listed as a source folder but does not exist")
        endif()
        file(GLOB _s CONFIGURE_DEPENDS ${_abs}/*.cpp)
        if(NOT _s)
            message(FATAL_ERROR "${_abs}: listed as a source folder but holds no .cpp file")
        endif()
        list(APPEND _sources ${_s})
        string(REGEX REPLACE "/$" "" _abs ${_abs})
        set_property(DIRECTORY APPEND PROPERTY KRQX_LISTED_FOLDERS ${_abs})
    endforeach()
    get_property(_bases DIRECTORY PROPERTY KRQX_SOURCE_BASES)
    if(NOT base IN_LIST _bases)
        set_property(DIRECTORY APPEND PROPERTY KRQX_SOURCE_BASES ${base})
    endif()
    get_property(_deferred DIRECTORY PROPERTY KRQX_FOLDER_CHECK_DEFERRED)
    if(NOT _deferred)
        set_property(DIRECTORY PROPERTY KRQX_FOLDER_CHECK_DEFERRED TRUE)
        cmake_language(DEFER CALL krqx_check_unlisted_folders)
    endif()
    set(${out} ${_sources} PARENT_SCOPE)
endfunction()

# Run once the calling CMakeLists.txt is read: every folder below a source base that holds .cpp
# files is listed by some call, unless it lies in a folder of its own CMakeLists.txt or, for a
# library, in its tests/ folder (the test programs list those).
function(krqx_check_unlisted_folders)
    get_property(_listed DIRECTORY PROPERTY KRQX_LISTED_FOLDERS)
    get_property(_bases DIRECTORY PROPERTY KRQX_SOURCE_BASES)
    foreach(_base ${_bases})
        file(GLOB_RECURSE _all CONFIGURE_DEPENDS ${_base}/*.cpp)
        foreach(_f ${_all})
            cmake_path(GET _f PARENT_PATH _dir)
            if(_dir IN_LIST _listed)
                continue()
            endif()
            set(_owned FALSE)
            set(_up ${_dir})
            while(NOT _up STREQUAL _base AND NOT _up STREQUAL "/")
                if(EXISTS ${_up}/CMakeLists.txt OR (_up STREQUAL "${_base}/tests"
                                                    AND NOT _base MATCHES "/tests$"))
                    set(_owned TRUE)
                    break()
                endif()
                cmake_path(GET _up PARENT_PATH _up)
            endwhile()
            if(NOT _owned)
                message(FATAL_ERROR "${_dir}: holds sources but no DIRS list names it")
            endif()
        endforeach()
    endforeach()
endfunction()

# krqx_library(<target> SOVERSION <n> [DIRS <dir>...] [LIBS <lib>...])
# One shared library per deliverable, built from the .cpp files of the listed folders (the folder
# of the calling CMakeLists.txt when none are given), each folder on its own.
function(krqx_library target)
    cmake_parse_arguments(K "" "SOVERSION" "DIRS;LIBS" ${ARGN})
    if(NOT K_DIRS)
        set(K_DIRS .)
    endif()
    krqx_folder_sources(_sources ${CMAKE_CURRENT_SOURCE_DIR} ${K_DIRS})
    krqx_checked_libs(_libs ${K_LIBS})
    add_library(${target} SHARED ${_sources})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${target} SOVERSION ${K_SOVERSION})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${_libs})
    # No headers are installed, so the unversioned link would serve no one.
    install(TARGETS ${target} LIBRARY DESTINATION ${KRQX_INSTALL_LIBDIR} NAMELINK_SKIP)
endfunction()

# krqx_addon(<target> SOVERSION <n> [DIRS <dir>...] [LIBS <lib>...])
# One editor add-on: a MODULE library loaded with dlopen, named lib<target>.so.<n> and written
# to <build>/Plugins/, where the editor host finds it (the build tree is an install root).
function(krqx_addon target)
    cmake_parse_arguments(K "" "SOVERSION" "DIRS;LIBS" ${ARGN})
    if(NOT K_DIRS)
        set(K_DIRS .)
    endif()
    krqx_folder_sources(_sources ${CMAKE_CURRENT_SOURCE_DIR} ${K_DIRS})
    krqx_checked_libs(_libs ${K_LIBS})
    add_library(${target} MODULE ${_sources})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${target} SUFFIX ".so.${K_SOVERSION}"
                                               LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/Plugins)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${_libs})
    # The product's add-ons go with an installation, into its Plugins/ folder where the editor host
    # looks for them; the ones the tests build stay in the build tree.
    if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests(/|$)")
        install(TARGETS ${target} LIBRARY DESTINATION Plugins)
    endif()
endfunction()

# Linked into every test, benchmark and fuzz program: the product's transport setting.
add_library(krqx_product_transports OBJECT ${PROJECT_SOURCE_DIR}/testsupport/ProductTransportSetting.cpp)

# Linked into every test and benchmark program: leaks of system libraries that are not ours to
# report.
add_library(krqx_test_leak_suppressions OBJECT ${PROJECT_SOURCE_DIR}/testsupport/TestLeakSuppressions.cpp)

# Linked into every test program: its main function, which gives every test a deadline.
if(KRQX_TESTS)
    # The X tests' display: ${KRQX_XVFB_RUN} [-a] [-s "<server arguments>"] <program>... runs
    # the program on an Xvfb of its own that chose its display itself, with xvfb-run's options.
    find_program(KRQX_XVFB Xvfb REQUIRED)
    find_program(KRQX_XAUTH xauth REQUIRED)
    set(KRQX_XVFB_RUN /usr/bin/python3 ${PROJECT_SOURCE_DIR}/testsupport/xvfb_run_safe.py)

    add_library(krqx_test_main OBJECT ${PROJECT_SOURCE_DIR}/testsupport/TestMain.cpp
                                      ${PROJECT_SOURCE_DIR}/testsupport/TestWatchdog.cpp)
    target_include_directories(krqx_test_main PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(krqx_test_main PRIVATE GTest::gtest GTest::gmock)
endif()

# krqx_tests(<target> [DIRS <dir>...] LIBS <lib>...): one test program from the .cpp files of
# the listed folders of tests/ (tests/ itself when none are given), which mirror the library's
# own folders; shared fixtures live in tests/support/.
function(krqx_tests target)
    if(NOT KRQX_TESTS)
        return()
    endif()
    cmake_parse_arguments(K "" "" "DIRS;LIBS" ${ARGN})
    if(NOT K_DIRS)
        set(K_DIRS .)
    endif()
    krqx_folder_sources(_sources ${CMAKE_CURRENT_SOURCE_DIR}/tests ${K_DIRS})
    krqx_checked_libs(_libs ${K_LIBS})
    add_executable(${target} ${_sources})
    target_link_libraries(${target} PRIVATE ${_libs} krqx_product_transports
                                            krqx_test_leak_suppressions krqx_test_main
                                            GTest::gtest GTest::gmock)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    # Labelled with the program, so that a stage can run the tests of a few programs (ctest -L).
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120
                         PROPERTIES ENVIRONMENT "KORAL_RACK_QX_ROOT=${CMAKE_BINARY_DIR}"
                                    LABELS ${target})
endfunction()

# krqx_server_tests(<target> <folder> <server> LIBS <lib>... [PROPERTIES <property> <value>...]):
# one test program from tests/<folder>/, tests that start a private <server> each. Tests of one
# server never run side by side (the server's name locks them), and each takes the properties
# given besides the install root (the environment its server's client library needs).
function(krqx_server_tests target folder server)
    if(NOT KRQX_TESTS)
        return()
    endif()
    cmake_parse_arguments(K "" "" "LIBS;PROPERTIES" ${ARGN})
    krqx_folder_sources(_sources ${CMAKE_CURRENT_SOURCE_DIR}/tests ${folder})
    krqx_checked_libs(_libs ${K_LIBS} krqx_midi_test_support)
    add_executable(${target} ${_sources})
    # The tests' own main: a server test that hangs fails with its name at the deadline.
    target_link_libraries(${target} PRIVATE ${_libs} krqx_product_transports
                                            krqx_test_leak_suppressions krqx_test_main
                                            GTest::gtest GTest::gmock)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120
                         PROPERTIES ENVIRONMENT "KORAL_RACK_QX_ROOT=${CMAKE_BINARY_DIR}"
                                    RESOURCE_LOCK ${server} LABELS ${target} ${K_PROPERTIES})
endfunction()

# krqx_jack_tests(<target> LIBS <lib>...): the tests of tests/jack/, each with a private jackd.
# Every JACK client of the machine shares one metadata store, which servers coming and going at
# once break.
function(krqx_jack_tests target)
    krqx_server_tests(${target} jack jackd ${ARGN})
endfunction()

# krqx_pipewire_tests(<target> LIBS <lib>...): the tests of tests/pipewire/, each with a private
# PipeWire daemon, under PipeWire's JACK library put before jackd's as pw-jack puts it. A machine
# without that library fails them: the fixture says so.
function(krqx_pipewire_tests target)
    set(_jack /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/pipewire-0.3/jack)
    krqx_server_tests(${target} pipewire pipewire ${ARGN} PROPERTIES ENVIRONMENT_MODIFICATION
                      "LD_LIBRARY_PATH=path_list_prepend:${_jack}")
endfunction()

# krqx_product_addons(<out>): every editor add-on of the build, the module libraries written to
# <build>/Plugins/, for the tests that run the editor as a user has it. Call it once every folder
# has been read (from a deferred call).
function(krqx_product_addons out)
    set(_addons)
    set(_folders ${PROJECT_SOURCE_DIR})
    while(_folders)
        list(POP_FRONT _folders _folder)
        get_property(_targets DIRECTORY ${_folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(_t ${_targets})
            get_target_property(_type ${_t} TYPE)
            get_target_property(_output ${_t} LIBRARY_OUTPUT_DIRECTORY)
            if(_type STREQUAL "MODULE_LIBRARY" AND _output STREQUAL "${CMAKE_BINARY_DIR}/Plugins")
                list(APPEND _addons ${_t})
            endif()
        endforeach()
        get_property(_below DIRECTORY ${_folder} PROPERTY SUBDIRECTORIES)
        list(APPEND _folders ${_below})
    endwhile()
    set(${out} ${_addons} PARENT_SCOPE)
endfunction()

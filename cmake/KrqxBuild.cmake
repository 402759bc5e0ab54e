# Build switches and the small set of functions every folder uses.

add_compile_options(-Wall -Wextra)
if(KRQX_WERROR)
    add_compile_options(-Werror)
endif()

if(KRQX_SANITIZE)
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
        add_compile_options(-fsanitize=fuzzer-no-link)
    endif()
endif()

# krqx_library(<target> SOVERSION <n> [DIRS <dir>...] [LIBS <lib>...])
# One shared library per deliverable; its sources are the .cpp files of the listed folders
# (the folder of the calling CMakeLists.txt when none are given).
function(krqx_library target)
    cmake_parse_arguments(K "" "SOVERSION" "DIRS;LIBS" ${ARGN})
    if(NOT K_DIRS)
        set(K_DIRS .)
    endif()
    set(_sources)
    foreach(_d ${K_DIRS})
        file(GLOB _s CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/*.cpp)
        list(APPEND _sources ${_s})
    endforeach()
    if(NOT _sources)
        # A library joins the build with its first source file.
        return()
    endif()
    add_library(${target} SHARED ${_sources})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${target} SOVERSION ${K_SOVERSION})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    # Our own libraries join the build one by one; a dependency that has no sources yet is
    # simply not linked.
    set(_libs)
    foreach(_l ${K_LIBS})
        if(_l MATCHES "^vst_rack_qx_")
            list(APPEND _libs $<TARGET_NAME_IF_EXISTS:${_l}>)
        else()
            list(APPEND _libs ${_l})
        endif()
    endforeach()
    target_link_libraries(${target} PUBLIC ${_libs})
endfunction()

# Linked into every test, benchmark and fuzz program: the product's transport setting.
add_library(krqx_product_transports OBJECT ${PROJECT_SOURCE_DIR}/testsupport/ProductTransportSetting.cpp)

# krqx_tests(<target> [DIRS <dir>...] LIBS <lib>...): one test program from the .cpp files of
# the listed folders of tests/ (tests/ itself when none are given).
function(krqx_tests target)
    if(NOT KRQX_TESTS)
        return()
    endif()
    cmake_parse_arguments(K "" "" "DIRS;LIBS" ${ARGN})
    if(NOT K_DIRS)
        set(K_DIRS .)
    endif()
    set(_sources)
    foreach(_d ${K_DIRS})
        file(GLOB _s CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/${_d}/*.cpp)
        list(APPEND _sources ${_s})
    endforeach()
    if(NOT _sources)
        return()
    endif()
    add_executable(${target} ${_sources})
    target_link_libraries(${target} PRIVATE ${K_LIBS} krqx_product_transports GTest::gtest
                                            GTest::gmock GTest::gtest_main)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120
                         PROPERTIES ENVIRONMENT "KORAL_RACK_QX_ROOT=${CMAKE_BINARY_DIR}")
endfunction()

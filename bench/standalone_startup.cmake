# The standalone program from its start to its window mapped, on an Xvfb display of its own.
find_package(Qt6 REQUIRED COMPONENTS Gui)
krqx_bench(standalone_startup LIBS Qt6::Gui xcb)
target_sources(bench_standalone_startup PRIVATE
               ${PROJECT_SOURCE_DIR}/vst/standalone/tests/xvfb/XClient.cpp)
find_program(KRQX_XVFB Xvfb REQUIRED)
function(krqx_standalone_startup_dependencies)
    add_dependencies(bench_standalone_startup rack_qx_standalone vst_rack_qx_plugin
                     vst_rack_qx_vstserver)
    target_compile_definitions(bench_standalone_startup PRIVATE
        KRQX_XVFB="${KRQX_XVFB}"
        KRQX_STANDALONE_PROGRAM="$<TARGET_FILE:rack_qx_standalone>"
        KRQX_INSTALL_ROOT="${CMAKE_BINARY_DIR}")
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL krqx_standalone_startup_dependencies)

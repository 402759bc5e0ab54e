# Widgets: the designer form of every control made by the code uic generates, bound to the
# instrument's parameters and painted for the first time.
krqx_bench(widgets_form LIBS vst_rack_qx_widgets vst_rack_qx_console ${KRQX_ARTWORK_RESOURCE_LIBS})
if(TARGET bench_widgets_form)
    # uic comes with the widgets module, which this folder does not look up otherwise.
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
    qt6_wrap_ui(_bench_controls_form ${PROJECT_SOURCE_DIR}/widgets/tests/meta/forms/ControlsForm.ui)
    target_sources(bench_widgets_form PRIVATE ${_bench_controls_form})
    target_include_directories(bench_widgets_form PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endif()

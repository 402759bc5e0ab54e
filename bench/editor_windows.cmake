# The editor host's user interface: menus and the test add-ons' default editor windows built,
# then closed and deleted.
if(TARGET genericeditor_test_addons)
    krqx_bench(editor_windows LIBS vst_rack_qx_genericeditor vst_rack_qx_console)
    target_compile_definitions(bench_editor_windows PRIVATE
        KRQX_TEST_ADDON_DIR="${KRQX_TEST_ADDON_DIR}")
    add_dependencies(bench_editor_windows genericeditor_test_addons)
endif()
